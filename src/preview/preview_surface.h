#pragma once

#include "preview/preview_plan.h"

#include <QString>

namespace preview {

// What a preview changes on the main window; the timetable view implements it over its block
// buttons and its hidden PreviewCursor, and passes the room text and the search list's
// painting on to the panes that show them.
class PreviewSurface {
public:
    virtual ~PreviewSurface() = default;

    // PreviewBlocks FirstPreviewBlock to LastPreviewBlock hidden, in ascending order.
    virtual void hidePreviewBlocks() = 0;
    // The block's element takes its properties and becomes visible.
    virtual void showPreviewBlock(const PreviewBlock& block) = 0;
    virtual void setPreviewCursor(int previewCursor) = 0;
    // The caption of Labelwhere, after the preview lengthened the rooms; its ToolTipText
    // keeps the rooms as listed.
    virtual void setRoomText(const QString& roomText) = 0;
    // The search result list paints again. Every preview that ends normally does this,
    // whichever list asked for it.
    virtual void searchListPaintingOn() = 0;
};

} // namespace preview
