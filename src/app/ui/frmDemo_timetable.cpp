#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

#include "app/ui/detail_panel_view.h"

#include "common/colours.h"
#include "documents/timetable_file.h"
#include "platform/message_box.h"
#include "platform/plain_tool_tip.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "preview/show_preview.h"
#include "timetable/course_memo.h"
#include "timetable/replay.h"

#include <QGroupBox>
#include <QLabel>
#include <utility>

// Adding courses to the timetable and showing what the timetable holds: the course blocks,
// the day cells of the timetable grid, the timetable list and the credit total. The state
// in `timetableSession.state` decides; the widgets follow it.

namespace {

constexpr quint32 RestyledCellText = 0xFFFFFF;

} // namespace

void frmDemo::createTimetableControls() {
    auto* caption = new QLabel(QStringLiteral("신청 학점"), FramePlus2);
    caption->setObjectName(QStringLiteral("creditCaption"));
    caption->setGeometry(8, 12, 64, 16);
    chonum = new QLabel(QStringLiteral("0"), FramePlus2);
    chonum->setObjectName(QStringLiteral("chonum"));
    chonum->setGeometry(76, 12, 48, 16);

    createBlockActions();
    connect(FramePlus1, &DetailPanelView::addClicked, this, &frmDemo::command2_Click);
    connect(SSTab1, &CourseListsView::addAsked, this, &frmDemo::command2_Click);
}

int frmDemo::catalogStamp() const {
    return timetable::catalogSemesterStamp(catalogYear, catalogTerm);
}

void frmDemo::command2_Click() {
    if (timetableSession.replaying)
        return;
    const QString roomsShown = timetableSession.rooms.roomText();
    applyAddResult(timetableSession.addSelected(catalogStamp()), roomsShown);
}

void frmDemo::applyAddResult(const timetable::AddResult& result, const QString& roomsShown) {
    if (result.timeString)
        FramePlus1->Labeltimex->setText(*result.timeString);
    if (result.rooms.roomText() != roomsShown)
        FramePlus1->Labelwhere->setText(result.rooms.roomText());
    if (result.previewCleared)
        preview::clearPreview(*this);

    for (int index : result.drawnBlocks)
        showCourseBlock(index);
    showOccupancy();
    for (const timetable::StyledCell& cell : result.styledCells) {
        backbox->grdthis2->setCell(cell.row, cell.column,
                                   backbox->grdthis2->cellText(cell.row, cell.column),
                                   Qt::AlignCenter, QColor(), colourFromBgr(RestyledCellText));
    }
    if (result.added)
        writeTimetableRow(timetableSession.state.timetableEntryCount());
    showCounters();

    if (result.message)
        platform::show(*result.message);
}

void frmDemo::showCourseBlock(int index) {
    const timetable::CourseBlock& state = timetableSession.state.blocks.at(std::size_t(index));
    platform::ButtonPlus* block = backbox->timecommand1.at(index);
    // Most blocks are as they were: restyling them all after every change is the bulk of a
    // replay.
    if (block->geometry() == state.rect && block->caption() == state.caption &&
        block->toolTip() == platform::plainToolTip(state.toolTip) && block->tag() == state.tag &&
        block->faceColorSet() && block->faceColor() == state.colour &&
        block->isHidden() != state.visible)
        return;
    block->setGeometry(state.rect);
    block->setCaption(state.caption);
    block->setToolTip(platform::plainToolTip(state.toolTip));
    block->setTag(state.tag);
    block->setFaceColor(state.colour);
    block->setVisible(state.visible);
}

void frmDemo::showOccupancy() {
    using timetable::OccupancyGrid;
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        for (int column = OccupancyGrid::FirstColumn; column <= OccupancyGrid::LastColumn;
             ++column) {
            const QString& key = timetableSession.state.occupancy.cell(row, column);
            if (backbox->grdthis2->cellText(row, column) != key)
                backbox->grdthis2->setCellText(row, column, key);
        }
    }
}

// Row `row` (from 1) of the timetable list from the state's entry: its texts and its four
// numbers.
void frmDemo::writeTimetableRow(int row) {
    const CourseListRow& entry = timetableSession.state.timetableList.at(row - 1);
    for (int column = 1; column <= CourseListRow::CellCount; ++column)
        SSTab1->grdthis12->setCellText(row, column, entry.cells.at(std::size_t(column - 1)));
    for (int column = 1; column <= CourseListRow::DataCount; ++column)
        SSTab1->grdthis12->setCellData(row, column, entry.data.at(std::size_t(column - 1)));
}

void frmDemo::showCounters() {
    chonum->setText(QString::number(timetableSession.state.creditTotal));
}

void frmDemo::showPlacedCourses() {
    for (int index = 0; index <= TimetableView::LastCourseBlock; ++index)
        showCourseBlock(index);
    showOccupancy();
    showCounters();
}

void frmDemo::showTimetableState() {
    showPlacedCourses();
    SSTab1->grdthis12->clearRows();
    for (int row = 1; row <= timetableSession.state.timetableEntryCount(); ++row)
        writeTimetableRow(row);
}

// The rows are listed as loaded and placed one at a time. The window shows the row being
// placed in the detail panel, beside the blocks of the courses placed before it, when a
// message box about it is about to be seen, and the last row after all are placed; the rows
// passed over in between leave what showing them would have left.
void frmDemo::replayTimetableRows(const QList<CourseListRow>& rows, const QStringList& memos) {
    const bool replaying = std::exchange(timetableSession.replaying, true);
    const int firstRow = timetableSession.state.timetableEntryCount() + 1;
    SSTab1->grdthis12->appendRows(rows);
    int placing = 0;
    int unshown = 0; // rows from this one on have not been shown
    const auto showPlacing = [&] {
        if (unshown <= placing) {
            const int passed = std::exchange(unshown, placing + 1);
            passTimetableRows(firstRow + passed, firstRow + placing - 1);
            grdthis12_SelectionChange(firstRow + placing, 1);
        }
        showPlacedCourses();
    };
    bool refused = false;
    {
        const platform::BeforeEveryMessageBox placingSoFar(showPlacing);
        for (; placing < rows.size(); ++placing) {
            SSTab1->grdthis12->setSelectedRow(firstRow + placing);
            const bool placed =
                timetableSession.replay({rows[placing]}, catalogStamp()).refusedRows.isEmpty();
            refused |= !placed;
            if (placed && placing < memos.size())
                timetable::setCourseMemo(timetableSession.state, rows[placing].cells[0],
                                         memos[placing]);
        }
    }
    if (!rows.isEmpty()) {
        --placing;
        showPlacing();
    }
    timetableSession.state.timetableModified = refused;
    showTimetableState();
    timetableSession.replaying = replaying;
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
