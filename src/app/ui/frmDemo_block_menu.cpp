#include "app/ui/frmDemo.h"

#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "timetable/block_menu.h"

#include <QMenu>

// The block menu: colour, "Shuffle!", memo and removal for the course of the block clicked,
// which the detail panel shows by then.

void frmDemo::MNUContext_Click(int index) {
    if (!timetableSession.selected())
        return;
    const QString number = timetableSession.selected()->row.cells[0];
    switch (index) {
    case timetable::ChangeColourItem:
        timetableSession.chooseColour(number, contextBlockIndex);
        showEditedCourse(number);
        break;
    case timetable::ShuffleItem:
        timetableSession.shuffleColour(number);
        showEditedCourse(number);
        break;
    case timetable::MemoItem:
        timetableSession.editMemo(number);
        showEditedCourse(number);
        break;
    case timetable::RemoveItem:
        if (platform::show(timetable::removeCourseQuestion()) == platform::MsgAnswer::Yes)
            command3_Click();
        break;
    default:
        break;
    }
}

// The blocks the edit changed follow the session.
void frmDemo::showEditedCourse(const QString& number) {
    if (const auto row = timetableSession.state().rowOfCourse(number))
        writeTimetableRow(*row + 1);
}
