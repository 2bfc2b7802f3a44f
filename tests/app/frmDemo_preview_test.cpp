/*
 * Tests what selecting a course row does to the main window: the preview blocks drawn on the
 * timetable, the detail panel, the list cells and the snapshot of the selected course. Each test
 * builds a started window without a catalog, so the box calls always begin with the first-run
 * question, and any message the selection raises is the second call. selectResult fills the search
 * grid with one row and emits its selectionChange directly. clickFirstResult, used by the
 * parameterised cases, goes through the testsupport helper. Preview blocks are numbered from
 * TimetableView::FirstPreviewBlock, and the view keeps a preview cursor that counts the blocks
 * drawn.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "app_fixture.h"
#include "common/colours.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/course_rows.h"
#include "support/main_window_readers.h"
#include "support/started_main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::clickFirstResult;
using testsupport::shownPreviewBlocks;

using platform::MsgAnswer;

// A started main window without a catalog (the first-run question answered No).
using Window = testsupport::StartedMainWindow;

// Builds a search-result row through testsupport::courseListRow, with one fixed default course
// number and name. That way captions, tooltips and tags can be checked against literals while only
// the time and rooms vary.
CourseListRow courseRow(const QString& time, const QString& rooms,
                        const QString& number = QStringLiteral("CSE2010-01"),
                        const QString& name = QStringLiteral("자료구조")) {
    return testsupport::courseListRow(
        {.number = number, .name = name, .time = time, .rooms = rooms});
}

// Replaces whatever the search grid held with this single row, selects row 1 and emits
// selectionChange itself. The window then reacts as to a user's selection without a mouse event.
// Grid rows are 1-based here, and a second call replaces the first row and its preview.
void selectResult(frmDemo& w, const CourseListRow& row) {
    auto* results = testsupport::child<platform::vbalGrid>(w.lists(), "grdThis");
    results->clearRows();
    results->appendRows({row});
    results->setSelectedRow(1);
    emit results->selectionChange(1, 1);
}

// One expected preview block: its pixel left and top, its height, and the room line of its
// caption. The width is checked as 97 for every block.
struct Block {
    int left;
    int top;
    int height;
    const char* room;
};

// A time string and a comma-separated room list, with the blocks the preview is expected to draw
// for them, in drawing order.
struct GeometryCase {
    const char* time;
    const char* rooms;
    QList<Block> blocks;
};

// Lets gtest name a failing parameter by its time and rooms rather than by its raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << '"' << c.time << "\" in \"" << c.rooms << '"';
}

class PreviewOnTheTimetable : public ::testing::TestWithParam<GeometryCase> {};

// Day columns step by 97 pixels from Monday at 76, so Friday is 76 + 4*97 = 464. Periods are 38
// pixels high with period 0 at top 21, so period 3 starts at 21 + 3*38 = 135. Consecutive periods
// of one day merge into one block, so "월1,2" is a single block 76 high, while "월1,3" gives two
// blocks.
TEST_P(PreviewOnTheTimetable, DrawsTheBlocksOfEveryDayGroup) {
    const GeometryCase& c = GetParam();
    Window m;
    // The window is dereferenced just below, so a window that failed to start must stop the test
    // here.
    ASSERT_TRUE(m.started);
    frmDemo& w = *m.w;

    clickFirstResult(w, {courseRow(QString::fromUtf8(c.time), QString::fromUtf8(c.rooms))});

    // Exactly the first count preview indices must be shown, one per expected block, with no stray
    // preview block beyond them.
    const int count = int(c.blocks.size());
    QList<int> expectedIndices;
    for (int i = 0; i < count; ++i)
        expectedIndices << TimetableView::FirstPreviewBlock + i;
    EXPECT_EQ(shownPreviewBlocks(w), expectedIndices);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const platform::ButtonPlus* block =
            testsupport::timetableBlock(w, TimetableView::FirstPreviewBlock + i);
        // Preview blocks are children of the timetable view, so their geometry is in the view's
        // coordinates.
        EXPECT_EQ(block->parentWidget(), &w.timetableView());
        EXPECT_EQ(block->geometry(),
                  QRect(c.blocks[i].left, c.blocks[i].top, 97, c.blocks[i].height));
        // The caption is the course name, a carriage return, then the room chosen for that block.
        EXPECT_EQ(block->caption(),
                  QStringLiteral("자료구조\r") + QString::fromUtf8(c.blocks[i].room));
        // The tooltip ends in two spaces and the tag in one. Both keep the course number, which is
        // also how a block is tied back to its course.
        EXPECT_EQ(block->toolTip(), QStringLiteral("CSE2010-01  "));
        EXPECT_EQ(block->tag(), QStringLiteral("CSE2010-01 "));
        EXPECT_EQ(block->faceColor(), IdleBlockColour);
    }
    // The cursor moves one step per preview block drawn, so after count blocks it sits count past
    // NoPreviewBlock.
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock + count);
    // Selecting a row must leave the search grid's redraw switched on.
    EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->redraw());
    EXPECT_EQ(m.boxes.calls().size(), 1u); // the first-run question only
}

// Worked heights: "5-2" lasts two periods, 2*38 = 76; "3-1.5" lasts one and a half, 57; "금5,6,7"
// merges three periods into 114. "토13" sits at Saturday's left 561 and at top 21 + 13*38 = 515,
// and "월0-1.5" starts at top 21, the row of period 0.
INSTANTIATE_TEST_SUITE_P(
    OneToFiveDayGroups, PreviewOnTheTimetable,
    ::testing::Values(
        GeometryCase{"월1,3", "A101,B202", {{76, 59, 38, "A101"}, {76, 135, 38, "B202"}}},
        GeometryCase{"화5-2", "공학관 301", {{173, 211, 76, "공학관 301"}}},
        GeometryCase{"월1,2 수3,4", "A101", {{76, 59, 76, "A101"}, {270, 135, 76, "A101"}}},
        // The rooms run out before the third block: the list is lengthened and the second
        // block shows the room it now has.
        GeometryCase{
            "월1,3 금2", "A,B", {{76, 59, 38, "A"}, {76, 135, 38, "A"}, {464, 97, 38, "B"}}},
        GeometryCase{"월1,2 수3-1.5 금5,6,7",
                     "R1",
                     {{76, 59, 76, "R1"}, {270, 135, 57, "R1"}, {464, 211, 114, "R1"}}},
        GeometryCase{
            "월1 화2 수3 목4",
            "A,B,C,D",
            {{76, 59, 38, "A"}, {173, 97, 38, "B"}, {270, 135, 38, "C"}, {367, 173, 38, "D"}}},
        GeometryCase{"월0-1.5 화1 수2 목3 토13",
                     "A,B,C,D,E",
                     {{76, 21, 57, "A"},
                      {173, 59, 38, "B"},
                      {270, 97, 38, "C"},
                      {367, 135, 38, "D"},
                      {561, 515, 38, "E"}}}));

// "월1,3 금2" with rooms "A,B" draws three blocks with rooms A, A and B. The place label then shows
// the room list as the preview lengthened it, while its tooltip keeps the list the row came with.
TEST(PreviewOnTheTimetable, RoomsLengthenedForTheBlocksShowInThePanel) {
    Window m;
    frmDemo& w = *m.w;
    selectResult(w, courseRow(QStringLiteral("월1,3 금2"), QStringLiteral("A,B")));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelwhere")->text(),
              QStringLiteral("A,A,B,B"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelwhere")->toolTip(),
              QStringLiteral("A,B"));
    // The add takes the rooms as the preview left them.
    EXPECT_EQ(w.timetable().rooms().roomText(), QStringLiteral("A,A,B,B"));
    // The preview leaves the room cursor at 3, and an add made now starts from that state rather
    // than re-deriving it from the row.
    EXPECT_EQ(w.timetable().rooms().roomIndex(), 3);
}

// Occupancy rows are half periods: period p covers rows 2p+1 and 2p+2, and columns 2 to 7 are
// Monday to Saturday. So Wednesday period 3 is rows 7 and 8 of column 4, and Monday period 2 is
// rows 5 and 6 of column 2. A single taken cell inside the course's time greys both blocks, even
// the block of the other DayGroup; a taken cell beside them leaves both idle.
TEST(PreviewOnTheTimetable, OneTakenCellGreysTheWholePreview) {
    const struct {
        int row;
        int column;
        quint32 colour;
    } cases[] = {
        {8, 4, ClashPreviewColour}, // Wednesday period 3, the second DayGroup
        {6, 2, ClashPreviewColour}, // Monday period 2
        {7, 2, IdleBlockColour},    // Monday period 3: not the course's
        {8, 3, IdleBlockColour},    // Tuesday
        {28, 4, IdleBlockColour},   // Wednesday, late evening
    };
    // One window serves every case, so each case must clear the cell it took before the next case
    // starts.
    Window m;
    frmDemo& w = *m.w;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        // The cell is written straight into the session state, as if another course held it.
        testsupport::editTimetable(w, [&](timetable::TimetableState& s) {
            s.occupancy.setCell(c.row, c.column, QStringLiteral("MAT1010-02 "));
        });
        selectResult(w, courseRow(QStringLiteral("월1,2 수3,4"), QStringLiteral("A101")));
        // Both checks below read blocks 66 and 67, so the preview must have drawn exactly those
        // two.
        ASSERT_EQ(shownPreviewBlocks(w), QList<int>({66, 67}));
        EXPECT_EQ(testsupport::timetableBlock(w, 66)->faceColor(), c.colour);
        EXPECT_EQ(testsupport::timetableBlock(w, 67)->faceColor(), c.colour);
        // Clearing the cell here keeps one case's occupancy from greying the next case's preview.
        testsupport::editTimetable(w, [&](timetable::TimetableState& s) {
            s.occupancy.setCell(c.row, c.column, QString());
        });
    }
}

// A first selection of "금1,2" puts block 66 on screen, which shows that a time failing to draw
// also clears the earlier preview. Three bad forms raise a second message box. A run that reaches
// past the last row is dropped silently, yet the course stays selected and can still be added.
TEST(PreviewOnTheTimetable, TimeThatCannotBeDrawnLeavesNoBlock) {
    const struct {
        const char* time;
        bool warns;
    } cases[] = {
        {"월1,2 일3", true},                                     // a DayGroup without a day letter
        {"월1 화1 수1 목1 금x", true},                           // a period that is no number
        {"월1,3,5,7,9,11,13 화1,3,5,7,9,11,13 수1,3 목1", true}, // more runs than blocks
        {"월13-2", false},                                       // past the last row, one DayGroup
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // A new window per case makes every message count start again from the first-run question
        // alone.
        Window m;
        frmDemo& w = *m.w;
        selectResult(w, courseRow(QStringLiteral("금1,2"), QStringLiteral("X")));
        ASSERT_EQ(shownPreviewBlocks(w), QList<int>({66}));
        // The warning box needs an answer queued before the selection raises it.
        if (c.warns)
            m.boxes.expect(MsgAnswer::Ok);

        selectResult(w, courseRow(QString::fromUtf8(c.time), QStringLiteral("A")));

        EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
        EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
        EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->redraw());
        // The course is still shown and can be added.
        EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
                  QStringLiteral("CSE2010-01"));
        EXPECT_TRUE(testsupport::panelButtonShown(w, "command2"));
        ASSERT_TRUE(w.timetable().selected());
        // The selected snapshot keeps the time text exactly as the row had it, even though nothing
        // could be drawn from it.
        EXPECT_EQ(w.timetable().selected()->row.cells[6], QString::fromUtf8(c.time));
        // One call is the first-run question; a warning case adds exactly one more.
        ASSERT_EQ(m.boxes.calls().size(), c.warns ? 2u : 1u);
        if (c.warns) {
            EXPECT_EQ(m.boxes.calls()[1].title, QStringLiteral("스크롤 속도가 너무 빠릅니다!"));
            EXPECT_EQ(m.boxes.calls()[1].icon, platform::MsgIcon::Exclamation);
        }
    }
}

// Each case is a time or a name that the preview refuses outright. An empty title means no box is
// expected at all; otherwise the title names the one message shown after the first-run question.
// An online-lecture name is refused even with a drawable time.
TEST(PreviewOnTheTimetable, RefusedTimesShowTheirMessageAndNoBlock) {
    const struct {
        const char* time;
        const char* name;
        const char* title; // empty: no message
    } cases[] = {
        {"미정", "자료구조", "Tavelor"},     {"월", "자료구조", "입력 불가"},
        {"NULL", "자료구조", "입력 불가"},   {"null", "자료구조", ""},
        {"월1,2", "글쓰기(사이버강의)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        Window m;
        frmDemo& w = *m.w;
        selectResult(w, courseRow(QStringLiteral("금1,2"), QStringLiteral("X")));
        // An empty title string marks the cases that must show no message.
        const bool message = *c.title != '\0';
        if (message)
            m.boxes.expect(MsgAnswer::Ok);

        // Only the time and the name change here, with the same number and rooms as the other
        // rows.
        selectResult(w, courseRow(QString::fromUtf8(c.time), QStringLiteral("A"),
                                  QStringLiteral("CSE2010-01"), QString::fromUtf8(c.name)));

        EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
        EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
        // Even when refused, the panel shows the raw time and the name, and the add button stays
        // available.
        EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
                  QString::fromUtf8(c.time));
        EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->text(),
                  QString::fromUtf8(c.name));
        EXPECT_TRUE(testsupport::panelButtonShown(w, "command2"));
        EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->redraw());
        ASSERT_EQ(m.boxes.calls().size(), message ? 2u : 1u);
        if (message) {
            EXPECT_EQ(m.boxes.calls()[1].title, QString::fromUtf8(c.title));
        }
    }
}

// Empty professor and room fields become a single space everywhere they surface: the panel, the
// list cells, the selected snapshot and the block caption. The name keeps its markup but is shown
// as plain text. The time label merges the two 월 groups into "월1,2,3", while its tooltip keeps the
// raw "월1,2 월3".
TEST(SearchResultSelection, FillsTheDetailPanel) {
    Window m;
    frmDemo& w = *m.w;
    CourseListRow row = courseRow(QStringLiteral("월1,2 월3"), QString());
    row.cells[2] = QString(); // Null professor and room
    // The area box ends up with "전공기초]": the opening bracket, the quote and the parenthesised
    // department do not reach it.
    row.cells[8] = QStringLiteral("전공['기초] (컴퓨터공학과)");
    // Markup in the name checks that the label does not render it as rich text.
    row.cells[1] = QStringLiteral("<b>C & C++</b>");

    clickFirstResult(w, {row});

    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("CSE2010-01"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->toolTip(),
              QStringLiteral("CSE2010-01"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Label2")->toolTip(),
              QStringLiteral("CSE2010-01"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->text(),
              QStringLiteral("<b>C & C++</b>"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->textFormat(),
              Qt::PlainText);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelprof")->text(),
              QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelhak")->text(),
              QStringLiteral("3학점"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelhak")->toolTip(),
              QStringLiteral("3학점"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral("월1,2,3"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->toolTip(),
              QStringLiteral("월1,2 월3"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelwhere")->text(),
              QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->text(),
              QStringLiteral("영어강의"));
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(),
              QStringLiteral("전공기초]"));
    // The list shows the blanks the panel shows.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 3),
              QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 8),
              QStringLiteral(" "));

    // For a search result the add button shows and command3 stays hidden; a timetable entry shows
    // the reverse.
    EXPECT_TRUE(testsupport::panelButtonShown(w, "command2"));
    EXPECT_FALSE(testsupport::panelButtonShown(w, "command3"));
    EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus7"));
    EXPECT_FALSE(testsupport::panelButtonShown(w, "ButtonPlus8"));

    ASSERT_TRUE(w.timetable().selected());
    EXPECT_EQ(w.timetable().selected()->source, preview::CourseList::SearchResults);
    // The snapshot is expected to be the row with the same blanks put in, not the row as it was
    // appended.
    CourseListRow shown = row;
    shown.cells[2] = QStringLiteral(" ");
    shown.cells[7] = QStringLiteral(" ");
    EXPECT_EQ(w.timetable().selected()->row, shown);
    EXPECT_EQ(shownPreviewBlocks(w), QList<int>({66}));
    EXPECT_EQ(testsupport::timetableBlock(w, 66)->caption(), QStringLiteral("<b>C & C++</b>\r "));
}

// The selected course is held as a copy taken at selection time, so replacing the grid rows
// afterwards leaves it unchanged. Switching to the favourites tab blanks the panel and drops the
// selection.
TEST(SearchResultSelection, SnapshotStaysWhenTheListChanges) {
    Window m;
    frmDemo& w = *m.w;
    const CourseListRow row = courseRow(QStringLiteral("화5-2"), QStringLiteral("A101"));
    selectResult(w, row);
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->clearRows();
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
        ->appendRows(
            {courseRow(QStringLiteral("월1"), QStringLiteral("B"), QStringLiteral("MAT1010-01"))});
    ASSERT_TRUE(w.timetable().selected());
    EXPECT_EQ(w.timetable().selected()->row, row);

    // A blank panel has no course to add.
    w.lists().setTab(CourseListsView::FavouritesTab);
    EXPECT_FALSE(w.timetable().selected());
}

// A number in the user-block form "99.999003" becomes a block tag without its dot, "99999003 ".
// Selecting it leaves the area text typed into the box alone and shows an empty remark.
TEST(SearchResultSelection, UserBlockKeepsTheAreaBoxAndDropsTheRemark) {
    Window m;
    frmDemo& w = *m.w;
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("교양"));
    selectResult(w, courseRow(QStringLiteral("수3,4"), QStringLiteral("동아리방"),
                              QStringLiteral("99.999003"), QStringLiteral("동아리")));
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("교양"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->text(), QString());
    EXPECT_EQ(shownPreviewBlocks(w), QList<int>({66}));
    EXPECT_EQ(testsupport::timetableBlock(w, 66)->tag(), QStringLiteral("99999003 "));
}

// Selecting an entry of the timetable list leaves the earlier preview blocks drawn but resets the
// preview cursor. The panel shows the entry, and here the time tooltip gets the merged "월1,2,3"
// too, unlike a search result. The panel offers command3 in place of the add button.
TEST(TimetableListSelection, ShowsTheEntryAndKeepsThePreview) {
    Window m;
    frmDemo& w = *m.w;
    selectResult(w, courseRow(QStringLiteral("목1,2"), QStringLiteral("X")));
    ASSERT_EQ(shownPreviewBlocks(w), QList<int>({66}));
    CourseListRow entry = courseRow(QStringLiteral("월1,2 월3"), QStringLiteral("A101,A101"),
                                    QStringLiteral("MAT1010-02"), QStringLiteral("미적분학"));
    entry.cells[2] = QString();
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->appendRows({entry});

    // The grid's signal is emitted directly for row 1, column 5.
    emit testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectionChange(1, 5);

    EXPECT_EQ(shownPreviewBlocks(w), QList<int>({66}));
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("MAT1010-02"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->text(),
              QStringLiteral("미적분학"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelprof")->text(),
              QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellText(1, 3),
              QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral("월1,2,3"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->toolTip(),
              QStringLiteral("월1,2,3"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelwhere")->text(),
              QStringLiteral("A101,A101"));
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(),
              QStringLiteral("전공기초"));
    EXPECT_FALSE(testsupport::panelButtonShown(w, "command2"));
    EXPECT_TRUE(testsupport::panelButtonShown(w, "command3"));
    EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus7"));
    EXPECT_FALSE(testsupport::panelButtonShown(w, "ButtonPlus8"));
    ASSERT_TRUE(w.timetable().selected());
    EXPECT_EQ(w.timetable().selected()->source, preview::CourseList::TimetableList);
    EXPECT_EQ(w.timetable().selected()->row.cells[0], QStringLiteral("MAT1010-02"));
    // Showing an entry raises no message beyond the first-run question.
    EXPECT_EQ(m.boxes.calls().size(), 1u);
}

// Real mouse clicks on column 1 of each row. "금14,15" shows as "금13,13". The untimed user block
// "미정" shows no message here, although selecting "미정" from the search results does, and it draws
// no preview.
TEST(TimetableListSelection, ClickingAnEntryShowsItWithoutAnyMessage) {
    Window m;
    frmDemo& w = *m.w;
    w.lists().setTab(CourseListsView::TimetableTab);
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")
        ->appendRows({courseRow(QStringLiteral("금14,15"), QStringLiteral("A")),
                      courseRow(QStringLiteral("미정"), QStringLiteral("B"),
                                QStringLiteral("99.999001"), QStringLiteral("스터디"))});

    // Takes a 1-based grid row, maps it to model row row-1, and clicks the centre of that row's
    // second model column on the viewport.
    const auto click = [&](int row) {
        const QRect cell =
            testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")
                ->visualRect(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")
                                 ->model()
                                 ->index(row - 1, 1));
        QTest::mouseClick(
            testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->viewport(),
            Qt::LeftButton, {}, cell.center());
    };
    click(1);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral("금13,13"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->text(),
              QStringLiteral("영어강의"));
    click(2);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral("미정"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("99.999001"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->text(), QString());
    EXPECT_TRUE(testsupport::panelButtonShown(w, "command3"));
    EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
    EXPECT_EQ(m.boxes.calls().size(), 1u);
}

} // namespace
