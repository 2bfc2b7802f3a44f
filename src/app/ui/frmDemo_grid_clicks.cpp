#include "app/ui/frmDemo.h"

#include "app/ui/timetable_view.h"

#include "common/colours.h"
#include "common/row_labels.h"
#include "common/timetable_grid.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "preview/show_preview.h"
#include "search/ui/timemodal.h"

// The timetable grid's own clicks: it shows no selected cell, a double click on a day cell
// opens the time-slot picker at that cell, and one on the label column switches between
// period and clock labels.

void frmDemo::grdthis2_SelectionChange(int lRow, int lCol) {
    lastGridRow = lRow;
    lastGridColumn = lCol;
    backbox->grdthis2->deselectAll();
}

void frmDemo::grdthis2_DblClick() {
    if (lastGridColumn == TimetableLabelColumn) {
        // Row 1 tells the mode shown.
        const bool periodsShown =
            backbox->grdthis2->cellText(1, TimetableLabelColumn) == rowlabels::periodLabel(1);
        for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
            backbox->grdthis2->setCell(row, TimetableLabelColumn,
                                       periodsShown ? rowlabels::clockLabel(row)
                                                    : rowlabels::periodLabel(row),
                                       Qt::AlignCenter, colourFromBgr(rowlabels::RowLabelColour),
                                       colourFromBgr(rowlabels::RowLabelTextColour));
        }
        return;
    }
    // Before any cell was chosen there is no cell to open the picker at.
    if (!isTimetableDayCell(lastGridRow, lastGridColumn))
        return;
    windows().get<timemodal>().preselect(lastGridRow, lastGridColumn);
    showTimeSlotPicker();
}

void frmDemo::grdthis2_MouseDown() {
    preview::clearPreview(*this);
}
