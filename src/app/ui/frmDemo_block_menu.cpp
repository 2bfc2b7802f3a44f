#include "app/ui/frmDemo.h"

#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "timetable/block_menu.h"

#include <QMenu>

// The block menu: colour, "Shuffle!", memo and removal for the course of the block clicked,
// which the detail panel shows by then.

void frmDemo::MNUContext_Click(int index) {
    if (!timetableSession.selected)
        return;
    const QString number = timetableSession.selected->row.cells[0];
    switch (index) {
    case timetable::ChangeColourItem:
        showEditedCourse(
            timetable::chooseCourseColour(timetableSession.state, number, contextBlockIndex),
            number);
        break;
    case timetable::ShuffleItem:
        showEditedCourse(timetable::shuffleCourseColour(timetableSession.state, number,
                                                        timetableSession.palette,
                                                        timetableSession.random),
                         number);
        break;
    case timetable::MemoItem:
        showEditedCourse(timetable::editCourseMemo(timetableSession.state, number), number);
        break;
    case timetable::RemoveItem:
        if (platform::show(timetable::removeCourseQuestion()) == platform::MsgAnswer::Yes)
            command3_Click();
        break;
    default:
        break;
    }
}

void frmDemo::showEditedCourse(const QList<int>& blocks, const QString& number) {
    for (int index : blocks)
        showCourseBlock(index);
    if (const auto row = timetableSession.state.rowOfCourse(number))
        writeTimetableRow(*row + 1);
}
