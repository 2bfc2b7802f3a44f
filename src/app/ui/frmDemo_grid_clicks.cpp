#include "app/ui/frmDemo.h"

#include "app/ui/timetable_view.h"

#include "common/timetable_grid.h"
#include "platform/ui/window_registry.h"
#include "preview/show_preview.h"
#include "search/ui/timemodal.h"

// The timetable grid's own clicks: it shows no selected cell, a double click on a day cell
// opens the time-slot picker at that cell, and one on the label column switches between
// period and clock labels.

void frmDemo::grdthis2_DblClick() {
    const int lastGridRow = backbox->lastChosenCell().y();
    const int lastGridColumn = backbox->lastChosenCell().x();
    if (lastGridColumn == TimetableLabelColumn) {
        backbox->toggleRowLabels();
        return;
    }
    // Before any cell was chosen there is no cell to open the picker at.
    if (!isTimetableDayCell(lastGridRow, lastGridColumn))
        return;
    windows().get<timemodal>().preselect(lastGridRow, lastGridColumn);
    showTimeSlotPicker();
}

void frmDemo::grdthis2_MouseDown() {
    preview::clearPreview(*backbox);
}
