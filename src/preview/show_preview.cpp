#include "preview/show_preview.h"

#include "preview/preview_messages.h"

namespace preview {

void clearPreview(PreviewSurface& surface) {
    surface.setPreviewCursor(NoPreviewBlock);
    surface.hidePreviewBlocks();
}

PreviewOutcome showPreview(const PreviewRequest& request, RoomAssignment& rooms,
                           PreviewSurface& surface, const platform::MessageSink& tell) {
    clearPreview(surface);
    const auto plan = planPreview(request);
    if (!plan) {
        rooms = RoomAssignment(request.roomText);
        if (request.policy.warnOnFailure)
            tell(messages::scrollWarning());
        return PreviewOutcome::Failed;
    }

    for (const PreviewBlock& block : plan->blocks)
        surface.showPreviewBlock(block);
    surface.setPreviewCursor(plan->previewCursor());
    if (plan->rooms.roomText() != request.roomText)
        surface.setRoomText(plan->rooms.roomText());
    rooms = plan->rooms;
    surface.searchListPaintingOn();
    return PreviewOutcome::Drawn;
}

} // namespace preview
