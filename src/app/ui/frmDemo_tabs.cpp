#include "app/ui/frmDemo.h"

#include "app/ui/timetable_view.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "preview/show_preview.h"

#include <QLabel>

// After a switch no preview remains, and the panel shows no course of another list.
void frmDemo::listSwitched(int previousTab, int shownTab) {
    // The preview is cleared on every call, even when the same tab is shown again.
    preview::clearPreview(*backbox);
    // Only a real switch empties the panel and the session's selection.
    if (previousTab != shownTab)
        emptyDetailPanel();
}

void frmDemo::courseChosen(preview::CourseList list, int row) {
    switch (list) {
    case preview::CourseList::TimetableList:
        grdthis12_SelectionChange(row, 0);
        break;
    case preview::CourseList::Favourites:
        grdthisi_SelectionChange(row, 0);
        break;
    // Any other list is taken as the search results. Column 0 is passed and not used.
    default:
        grdThis_SelectionChange(row, 0);
        break;
    }
}

void frmDemo::emptyDetailPanel() {
    FramePlus1->clear();
    // Clearing the session's selection too leaves command3_Click and MNUContext_Click with nothing
    // selected.
    timetableSession.clearSelection();
}
