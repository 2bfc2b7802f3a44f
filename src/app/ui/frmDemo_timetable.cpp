#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

#include "app/ui/detail_panel_view.h"

#include "documents/timetable_file.h"
#include "platform/message_box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "preview/show_preview.h"
#include "timetable/replay.h"

#include <QGroupBox>
#include <QLabel>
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

int frmDemo::catalogStamp() const {
    return timetable::catalogSemesterStamp(catalog_.year, catalog_.term);
}

void frmDemo::command2_Click() {
    if (timetableSession.isReplaying())
        return;
    const QString roomsShown = timetableSession.rooms().roomText();
    applyAddResult(timetableSession.addSelected(catalogStamp()), roomsShown);
}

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
    const CourseListRow& entry = timetableSession.state().timetableList.at(row - 1);
    SSTab1->writeRow(preview::CourseList::TimetableList, row, entry);
}

void frmDemo::showCounters() {
    chonum->setText(QString::number(timetableSession.state().creditTotal));
}

void frmDemo::showTimetableState() {
    backbox->showPlacedCourses();
    showCounters();
    SSTab1->clearRows(preview::CourseList::TimetableList);
    for (int row = 1; row <= timetableSession.state().timetableEntryCount(); ++row)
        writeTimetableRow(row);
}

// The rows are listed as loaded and placed one at a time. The window shows the row being
// placed in the detail panel, beside the blocks of the courses placed before it, when a
// message box about it is about to be seen, and the last row after all are placed; the rows
// passed over in between leave what showing them would have left.
void frmDemo::replayTimetableRows(const QList<CourseListRow>& rows, const QStringList& memos) {
    const bool replaying = timetableSession.isReplaying();
    timetableSession.setReplaying(true);
    const int firstRow = timetableSession.state().timetableEntryCount() + 1;
    SSTab1->appendRows(preview::CourseList::TimetableList, rows);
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
            const bool placed =
                timetableSession.replay({rows[placing]}, catalogStamp()).refusedRows.isEmpty();
            refused |= !placed;
            if (placed && placing < memos.size())
                timetableSession.setMemo(rows[placing].cells[0], memos[placing]);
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

// A file that cannot be read has been told and leaves the timetable empty.
void frmDemo::replayTimetableFile(const QString& path) {
    if (std::optional<QList<courselistfile::MemoRow>> rows =
            documents::loadTimetableRows(path, platform::show))
        replayTimetableFileRows(std::move(*rows));
}

void frmDemo::replayTimetableFileRows(QList<courselistfile::MemoRow> rows) {
    QList<CourseListRow> entries;
    QStringList memos;
    for (courselistfile::MemoRow& row : rows) {
        entries.append(std::move(row.row));
        memos.append(std::move(row.memo));
    }
    ReplayTimetableList(std::move(entries), memos);
}
