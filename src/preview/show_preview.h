#pragma once

#include "platform/message.h"
#include "preview/preview_plan.h"
#include "preview/preview_surface.h"
#include "preview/room_assignment.h"

namespace preview {

// PreviewCursor NoPreviewBlock and every PreviewBlock hidden.
void clearPreview(PreviewSurface& surface);

enum class PreviewOutcome { Drawn, Failed };

// Draws the preview of the selected course, the one routine for every number of DayGroups
// and both lists. It clears the old preview, sets the rooms up afresh from the request and
// shows the planned blocks; rooms then holds what the blocks left (a later add outside a
// replay rewinds it), PreviewCursor names the last block, and the search list paints again.
//
// A time that cannot be drawn shows no block at all: the preview stays cleared, the rooms are
// set up but not lengthened, the scroll warning follows when the policy asks for it, and the
// caller goes on as after a drawn preview.
// The warning goes to `tell`.
PreviewOutcome showPreview(const PreviewRequest& request, RoomAssignment& rooms,
                           PreviewSurface& surface, const platform::MessageSink& tell);

} // namespace preview
