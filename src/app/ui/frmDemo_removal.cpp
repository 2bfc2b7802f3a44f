#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

#include "platform/ui/vbalGrid.h"
#include "timetable/remove_course.h"

// Taking a course off the timetable.

void frmDemo::command3_Click() {
    if (timetableSession.replaying || !timetableSession.selected)
        return;
    const auto removal =
        timetable::removeCourse(timetableSession.state, timetableSession.selected->row.cells[0]);
    if (!removal)
        return;

    for (int index : removal->freedBlocks)
        showCourseBlock(index);
    for (const timetable::GridCell& cell : removal->freedCells)
        backbox->grdthis2->setCell(cell.row, cell.column);
    SSTab1->removeRow(preview::CourseList::TimetableList, removal->row + 1);
    showCounters();

    const int shown = SSTab1->selectedRow(preview::CourseList::TimetableList);
    if (shown > 0)
        grdthis12_SelectionChange(shown, 1);
    else
        emptyDetailPanel();
}
