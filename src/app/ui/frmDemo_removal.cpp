#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

#include "platform/ui/vbalGrid.h"
#include "timetable/remove_course.h"

// Taking a course off the timetable.

void frmDemo::command3_Click() {
    if (timetableSession.isReplaying() || !timetableSession.selected())
        return;
    // The freed blocks and the counters follow the session.
    const auto removal = timetableSession.removeSelected();
    if (!removal)
        return;

    backbox->clearCells(removal->freedCells);
    SSTab1->removeRow(preview::CourseList::TimetableList, removal->row + 1);

    const int shown = SSTab1->selectedRow(preview::CourseList::TimetableList);
    if (shown > 0)
        grdthis12_SelectionChange(shown, 1);
    else
        emptyDetailPanel();
}
