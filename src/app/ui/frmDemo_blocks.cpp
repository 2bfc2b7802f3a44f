#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "timetable/block_click.h"

#include <QMenu>
#include <QTimer>

// The block buttons over the timetable as handles: a course block shows its timetable entry
// and opens the block menu beside it, a preview block adds the course shown. Also the entry
// to user-defined blocks.

namespace {

// The right button acts once its mouse event has returned.
constexpr int DeferredBlockDelayMs = 50;

} // namespace

void frmDemo::createBlockActions() {
    MNUContextTOP = new QMenu(this);
    MNUContextTOP->setObjectName(QStringLiteral("MNUContextTOP"));
    Timer11 = new QTimer(this);
    Timer11->setObjectName(QStringLiteral("Timer11"));
    Timer11->setInterval(DeferredBlockDelayMs);
    Timer11->setSingleShot(true);
    connect(Timer11, &QTimer::timeout, this, &frmDemo::Timer11_Timer);

    connect(backbox, &TimetableView::blockClicked, this, &frmDemo::timecommand1_Click);
    connect(backbox, &TimetableView::blockMouseButton, this, &frmDemo::timecommand1_MouseButton);
    connect(SSTab1, &CourseListsView::userBlockClicked, this, &frmDemo::ButtonPlus4_Click);
}

void frmDemo::timecommand1_Click(int index) {
    if (timetableSession.isReplaying())
        return;
    const timetable::BlockClick click =
        timetable::blockClick(timetableSession.state(), index, backbox->y());
    if (click.kind == timetable::BlockClick::AddShownCourse) {
        command2_Click();
        return;
    }
    SSTab1->setTab(CourseListsView::TimetableTab);
    SSTab1->deselect(preview::CourseList::TimetableList);
    if (click.kind == timetable::BlockClick::NoEntry)
        return;

    const int row = click.row + 1;
    SSTab1->selectRow(preview::CourseList::TimetableList, row);
    grdthis12_SelectionChange(row, 1);
    contextBlockIndex = index;
    MNUContextTOP->popup(m_canvas->mapToGlobal(click.menuPosition));
}

void frmDemo::timecommand1_MouseButton(int index, Qt::MouseButton button) {
    if (button != Qt::RightButton)
        return;
    deferredBlockIndex = index;
    Timer11->start();
}

void frmDemo::Timer11_Timer() {
    Timer11->stop();
    timecommand1_Click(deferredBlockIndex);
}

void frmDemo::ButtonPlus4_Click() {
    if (const auto refusal =
            timetable::userBlockEntryRefusal(timetableSession.state().userBlockSlots)) {
        platform::show(*refusal);
        return;
    }
    userdefineShow();
}
