#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/timetable_view.h"
#include "common/timetable_grid.h"
#include "documents/timetable_file.h"
#include "platform/message_box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "preview/show_preview.h"
#include "search/ui/timemodal.h"
#include "timetable/block_click.h"
#include "timetable/block_menu.h"
#include "timetable/remove_course.h"
#include "timetable/replay.h"
#include "timetable/ui/userdefine.h"
#include "timetable/user_block.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <utility>

// Adding courses to the timetable and showing what the timetable holds beside the timetable
// view: the timetable list and the credit total. The session's state decides; the widgets
// follow it.

void frmDemo::createTimetableControls() {
    auto* caption = new QLabel(QStringLiteral("신청 학점"), FramePlus2);
    caption->setObjectName(QStringLiteral("creditCaption"));
    caption->setGeometry(8, 12, 64, 16);
    chonum = new QLabel(QStringLiteral("0"), FramePlus2);
    chonum->setObjectName(QStringLiteral("chonum"));
    chonum->setGeometry(76, 12, 48, 16);

    // A replay shows the counters with the placed courses, not after every row.
    connect(&timetableSession, &timetable::TimetableSession::listChanged, this, [this] {
        if (!timetableSession.isReplaying())
            showCounters();
    });
    createBlockActions();
    connect(FramePlus1, &DetailPanelView::addClicked, this, &frmDemo::command2_Click);
    connect(SSTab1, &CourseListsView::addAsked, this, &frmDemo::command2_Click);
}

// SemesterStamp of the installed catalog, for the add and the replay.
int frmDemo::catalogStamp() const {
    return timetable::catalogSemesterStamp(catalog_.year, catalog_.term);
}

// "이 강의를 넣기": adds the course shown in the detail panel, with its checks and
// messages. The double click and the Insert key in the search results and the favourites
// and a click on a preview block do the same.
void frmDemo::command2_Click() {
    if (timetableSession.isReplaying())
        return;
    const QString roomsShown = timetableSession.rooms().roomText();
    applyAddResult(timetableSession.addSelected(catalogStamp()), roomsShown);
}

// Shows what an add changed, then its message.
void frmDemo::applyAddResult(const timetable::AddResult& result, const QString& roomsShown) {
    if (result.timeString)
        FramePlus1->showTime(*result.timeString);
    if (result.rooms.roomText() != roomsShown)
        FramePlus1->showRooms(result.rooms.roomText());
    if (result.previewCleared)
        preview::clearPreview(*backbox);

    // The blocks drawn and the day cells follow the session.
    backbox->restyleCells(result.styledCells);
    if (result.added)
        writeTimetableRow(timetableSession.state().timetableEntryCount());

    if (result.message)
        platform::show(*result.message);
}

// Row `row` (from 1) of the timetable list from the state's entry: its texts and its four
// numbers.
void frmDemo::writeTimetableRow(int row) {
    const CourseListRow& entry = timetableSession.state().timetableList.at(row - 1).row;
    SSTab1->writeRow(preview::CourseList::TimetableList, row, entry);
}

// The credit total, as the timetable has it.
void frmDemo::showCounters() {
    chonum->setText(QString::number(timetableSession.state().creditTotal));
}

// Shows the whole of timetableState: course blocks, day cells, timetable list, counters.
void frmDemo::showTimetableState() {
    backbox->showPlacedCourses();
    showCounters();
    SSTab1->clearRows(preview::CourseList::TimetableList);
    for (int row = 1; row <= timetableSession.state().timetableEntryCount(); ++row)
        writeTimetableRow(row);
}

// Places the rows of a timetable file on the timetable through the add, one after the
// other, taking no user input meanwhile; rows that cannot be placed are left out.
// The rows are listed as loaded and placed one at a time. The window shows the row being
// placed in the detail panel, beside the blocks of the courses placed before it, when a
// message box about it is about to be seen, and the last row after all are placed; the rows
// passed over in between leave what showing them would have left.
void frmDemo::replayTimetableRows(const QList<courselistfile::MemoRow>& rows) {
    const bool replaying = timetableSession.isReplaying();
    timetableSession.setReplaying(true);
    const int firstRow = timetableSession.state().timetableEntryCount() + 1;
    SSTab1->appendRows(preview::CourseList::TimetableList, courselistfile::rowsOnly(rows));
    int placing = 0;
    int unshown = 0; // rows from this one on have not been shown
    const auto showPlacing = [&] {
        if (unshown <= placing) {
            const int passed = std::exchange(unshown, placing + 1);
            passTimetableRows(firstRow + passed, firstRow + placing - 1);
            grdthis12_SelectionChange(firstRow + placing, 1);
        }
        backbox->showPlacedCourses();
        showCounters();
    };
    bool refused = false;
    {
        const platform::BeforeEveryMessageBox placingSoFar(showPlacing);
        for (; placing < rows.size(); ++placing) {
            SSTab1->selectRow(preview::CourseList::TimetableList, firstRow + placing);
            const courselistfile::MemoRow& row = rows[placing];
            const bool placed =
                timetableSession.replay({row.row}, catalogStamp()).refusedRows.isEmpty();
            refused |= !placed;
            if (placed)
                timetableSession.setMemo(row.row.cells[0], row.memo);
        }
    }
    if (!rows.isEmpty()) {
        --placing;
        showPlacing();
    }
    timetableSession.setModified(refused);
    showTimetableState();
    timetableSession.setReplaying(replaying);
}

// The timetable file named on the command line, loaded, checked and replayed. A file that
// cannot be read has been told and leaves the timetable empty.
void frmDemo::replayTimetableFile(const QString& path) {
    if (std::optional<QList<courselistfile::MemoRow>> rows =
            documents::loadTimetableRows(path, platform::show))
        ReplayTimetableList(std::move(*rows));
}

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

// The block action: a preview block adds the course shown; a course block brings up the
// timetable list with its entry selected and opens the block menu beside it.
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

// A mouse button on a block (which the view has given the focus): for the right button
// the block action 50 ms later (Timer11).
void frmDemo::timecommand1_MouseButton(int index, Qt::MouseButton button) {
    if (button != Qt::RightButton)
        return;
    deferredBlockIndex = index;
    Timer11->start();
}

// The right button's block action, 50 ms after the press.
void frmDemo::Timer11_Timer() {
    Timer11->stop();
    timecommand1_Click(deferredBlockIndex);
}

// The add-user-block button: its dialog while a user-block code is free.
void frmDemo::ButtonPlus4_Click() {
    if (const auto refusal =
            timetable::userBlockEntryRefusal(timetableSession.state().userBlockSlots)) {
        platform::show(*refusal);
        return;
    }
    userdefineShow();
}

// The block menu: colour, "Shuffle!", memo and removal for the course of the block clicked,
// which the detail panel shows by then.

// Block menu item 0 to 4 on the course shown: colour, "Shuffle!", memo, removal.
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

// Rewrites the timetable-list row of a course an edit changed; its blocks follow the
// session.
void frmDemo::showEditedCourse(const QString& number) {
    if (const auto row = timetableSession.state().rowOfCourse(number))
        writeTimetableRow(*row + 1);
}

// Taking a course off the timetable.

// "이 강의를 빼기" (also the timetable list's double click, Delete key and menu, and the
// block menu): takes the course shown in the detail panel off the timetable when an
// entry has its number, then shows the entry now current or blanks the panel.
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

// The user-block dialog and the hand-over of its block as the one search result.

namespace {

class MainWindowReceiver : public timetable::UserBlockReceiver {
public:
    // `chooseFirstResult` selects the first search result as a click on it does.
    MainWindowReceiver(frmDemo& main, std::function<void()> chooseFirstResult)
        : main_(main), chooseFirstResult_(std::move(chooseFirstResult)) {}

    QString nextUserBlockCode() const override {
        return main_.timetable().state().nextUserBlockCode;
    }

    bool searchFilling() const override { return main_.search().isSearching(); }

    void showUserBlock(const CourseListRow& row) override {
        main_.lists().showUserBlock(row);
        main_.lists().setTab(CourseListsView::SearchResultTab);
        main_.lists().selectRow(preview::CourseList::SearchResults, 1);
        chooseFirstResult_();
    }

private:
    frmDemo& main_;
    std::function<void()> chooseFirstResult_;
};

} // namespace

// The user-block dialog, loaded afresh and shown modally.
void frmDemo::userdefineShow() {
    MainWindowReceiver receiver(*this, [this] { grdThis_SelectionChange(1, 1); });
    userdefine dialog(receiver);
    dialog.exec();
}

// The timetable grid's own clicks: it shows no selected cell, a double click on a day cell
// opens the time-slot picker at that cell, and one on the label column switches between
// period and clock labels.

// The timetable grid: a double click on the cell chosen last (the time-slot picker at a
// day cell, period or clock labels on the label column), and a press, which clears the
// preview.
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
