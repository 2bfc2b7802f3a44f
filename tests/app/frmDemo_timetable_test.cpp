/*
 * Tests adding courses to the timetable through the main window: by the add button, by list events
 * and preview blocks, from a file named on the command line, and by replaying a timetable list.
 * The checks cover course blocks, day cells, the timetable list rows, counters and message boxes.
 * Window fixes the block colour to the first free palette colour and the term stamp, so an added
 * entry's data becomes {palette colour(1), 40, 1101, 20141}. Snapshot records everything a refused
 * add must leave untouched, so one comparison covers the whole state.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "app_fixture.h"
#include "common/course_list_file.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/course_rows.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "support/started_main_window.h"
#include "timetable/add_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::addByButton;
using testsupport::clickResult;
using testsupport::shownCourseBlocks;

using platform::MsgAnswer;
using platform::MsgIcon;
using testsupport::dayCells;
using testsupport::shownBlocks;
namespace messages = timetable::messages;

// Number is the default course number; Key adds the trailing space that day cells hold for it.
const QString Number = QStringLiteral("CSE2010-01");
const QString Key = QStringLiteral("CSE2010-01 ");
// A fixed colour for user blocks that differs from any drawn one, so a test can tell whether a
// saved colour was kept.
constexpr quint32 UserBlockColour = 0x00ABCDEF;

// A started main window without a catalog (the first-run question answered No) whose block
// colours are always the first palette colour still free, for the first semester of 2014.
class Window : public testsupport::StartedMainWindow {
public:
    // The start answers are queued before the final No for the first-run question. For example,
    // Window({path}, {Ok, Ok}) answers two messages about the file and then declines the first-run
    // question.
    explicit Window(const QStringList& arguments = {}, const QList<MsgAnswer>& startAnswers = {})
        : StartedMainWindow({.arguments = arguments,
                             .answers = startAnswers + QList<MsgAnswer>{MsgAnswer::No},
                             .blockColourRandom = testsupport::firstFreeColour,
                             .stamp = testsupport::firstTerm2014()}) {}
};

// The row data starts as {colour, 40, 1, 20132}. An add replaces the colour, the 1 and the
// semester, as PlacesBlocksCellsRowAndCounters checks.
CourseListRow courseRow(const QString& time, const QString& rooms, const QString& number = Number,
                        const QString& name = QStringLiteral("자료구조")) {
    return testsupport::courseListRow({.number = number,
                                       .name = name,
                                       .time = time,
                                       .rooms = rooms,
                                       .data = {0x00FF8080, 40, 1, 20132}});
}

// A user-block row: a "99.999" number plus code, a blank room, the user in the professor cell, 0
// credits and UserBlockColour.
CourseListRow userBlockRow(const QString& code, const QString& time) {
    CourseListRow row = courseRow(time, QStringLiteral(" "), QStringLiteral("99.999") + code,
                                  QStringLiteral("동아리"));
    row.cells[2] = QStringLiteral("사용자");
    row.cells[5] = QStringLiteral("0학점");
    row.data[0] = qint32(UserBlockColour);
    return row;
}

// Sends a press and a release separately so the block sees a right-button press without any click
// synthesis.
void rightClick(QWidget* block) {
    QTest::mousePress(block, Qt::RightButton);
    QTest::mouseRelease(block, Qt::RightButton);
}

// Reads every row of the timetable grid, from 1 to rows(), as course list rows, in order.
QList<CourseListRow> timetableRows(const frmDemo& w) {
    QList<CourseListRow> rows;
    for (int row = 1; row <= testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows();
         ++row)
        rows << *testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->courseListRow(row);
    return rows;
}

// Compares one recorded box call with an expected panel message on text, title and icon.
void expectMessage(const testsupport::MessageBoxCall& call, const preview::PanelMessage& message) {
    EXPECT_EQ(call.text, message.text);
    EXPECT_EQ(call.title, message.title);
    EXPECT_EQ(call.icon, message.icon);
}

struct Block {
    int left;
    int top;
    int height;
    const char* room;
};

// cells lists the row and column pairs expected to hold Key. styled lists the pairs whose look is
// expected to be white and centred.
struct PlacementCase {
    const char* time;
    const char* rooms;
    QList<Block> blocks;
    QList<std::pair<int, int>> cells; // row, column
    QList<std::pair<int, int>> styled;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << '"' << c.time << "\" in \"" << c.rooms << '"';
}

class AddByTheButton : public ::testing::TestWithParam<PlacementCase> {};

// Every cell not listed must stay empty, and the entry must be the source row with its data
// rewritten. The preview must be gone while the panel keeps the course.
TEST_P(AddByTheButton, PlacesBlocksCellsRowAndCounters) {
    const PlacementCase& c = GetParam();
    Window m;
    ASSERT_TRUE(m.started);
    frmDemo& w = *m.w;
    const CourseListRow source = courseRow(QString::fromUtf8(c.time), QString::fromUtf8(c.rooms));
    // Window's colour source is firstFreeColour, so the first block drawn takes palette colour 1.
    const quint32 colour = w.timetable().palette().colour(1);

    addByButton(w, source);

    QList<int> expectedBlocks;
    for (int i = 1; i <= c.blocks.size(); ++i)
        expectedBlocks << i;
    ASSERT_EQ(shownCourseBlocks(w), expectedBlocks);
    for (int i = 0; i < c.blocks.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::ButtonPlus* block = testsupport::timetableBlock(w, i + 1);
        EXPECT_EQ(block->geometry(),
                  QRect(c.blocks[i].left, c.blocks[i].top, 97, c.blocks[i].height));
        EXPECT_EQ(block->caption(),
                  QStringLiteral("자료구조\r") + QString::fromUtf8(c.blocks[i].room));
        EXPECT_EQ(block->toolTip(), QStringLiteral("CSE2010-01  "));
        EXPECT_EQ(block->tag(), QStringLiteral("CSE2010-01 "));
        EXPECT_EQ(block->faceColor(), colour);
    }

    // 28 half-period rows by 6 day columns, flattened as (row-1)*6 + column-2. For example, cell
    // (11, 2) lands at index 60.
    QStringList expectedCells(28 * 6);
    for (const auto& [row, column] : c.cells)
        expectedCells[(row - 1) * 6 + column - 2] = Key;
    EXPECT_EQ(dayCells(w), expectedCells);
    for (const auto& [row, column] : c.styled) {
        EXPECT_EQ(testsupport::timetableGrid(w)->cellLook(row, column).fore, QColor(Qt::white));
        EXPECT_EQ(testsupport::timetableGrid(w)->cellLook(row, column).alignment, Qt::AlignCenter);
    }

    CourseListRow entry = source;
    // The colour becomes the drawn one, 1 becomes 1101 and the semester becomes the window's term,
    // 20141.
    entry.data = {qint32(colour), 40, 1101, 20141};
    EXPECT_EQ(timetableRows(w), QList<CourseListRow>({entry}));
    // In the new list row, column 1 is centred and column 2 keeps the default alignment.
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellLook(1, 1).alignment,
        Qt::AlignCenter);
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellLook(1, 2).alignment,
        Qt::Alignment());

    // One course with the default 3 credits sets both counters, the credit label and the modified
    // flag.
    EXPECT_EQ(w.timetable().state().courseCount, 1);
    EXPECT_EQ(w.timetable().state().timetableEntryCount(), 1);
    EXPECT_EQ(w.timetable().state().placedBlockCount, c.blocks.size());
    EXPECT_EQ(w.timetable().state().creditTotal, 3);
    EXPECT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("3"));
    EXPECT_TRUE(w.timetable().state().timetableModified);
    // The preview is gone; the course stays in the panel.
    EXPECT_TRUE(
        shownBlocks(w, TimetableView::FirstPreviewBlock, TimetableView::BlockCount - 1).isEmpty());
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), Number);
    EXPECT_EQ(m.boxes.calls().size(), 1u); // the first-run question only
}

// "월5-2" covers periods 5 and 6, so rows 11 to 14 of column 2 hold the key. "토0-1.5" covers rows 1
// to 3 of column 7, the half period taking one row. "수3,4,5" merges into one block but fills rows
// 7 to 12.
INSTANTIATE_TEST_SUITE_P(
    Geometry, AddByTheButton,
    ::testing::Values(
        PlacementCase{"월5-2",
                      "A101",
                      {{76, 211, 76, "A101"}},
                      {{11, 2}, {12, 2}, {13, 2}, {14, 2}},
                      {{11, 2}, {12, 2}}},
        PlacementCase{
            "토0-1.5", "A101", {{561, 21, 57, "A101"}}, {{1, 7}, {2, 7}, {3, 7}}, {{1, 7}, {2, 7}}},
        PlacementCase{"수3,4,5",
                      "A101",
                      {{270, 135, 114, "A101"}},
                      {{7, 4}, {8, 4}, {9, 4}, {10, 4}, {11, 4}, {12, 4}},
                      {{7, 4}, {8, 4}}},
        PlacementCase{"화1,3",
                      "A,B",
                      {{173, 59, 38, "A"}, {173, 135, 38, "B"}},
                      {{3, 3}, {4, 3}, {7, 3}, {8, 3}},
                      {{3, 3}, {4, 3}}},
        PlacementCase{"월1 수2 금3",
                      "A,B,C",
                      {{76, 59, 38, "A"}, {270, 97, 38, "B"}, {464, 135, 38, "C"}},
                      {{3, 2}, {4, 2}, {5, 4}, {6, 4}, {7, 6}, {8, 6}},
                      {{3, 2}, {5, 4}, {7, 6}}}));

// The state an add must leave alone when it is refused.
struct Snapshot {
    // Captures the shown course blocks, day cells, timetable list rows, session state and credit
    // label text at this moment.
    explicit Snapshot(const frmDemo& w)
        : blocks(shownCourseBlocks(w)), cells(dayCells(w)), rows(timetableRows(w)),
          state(w.timetable().state()), credits(testsupport::child<QLabel>(w, "chonum")->text()) {}

    QList<int> blocks;
    QStringList cells;
    QList<CourseListRow> rows;
    timetable::TimetableState state;
    QString credits;

    // The defaulted comparison needs every member, TimetableState included, to be
    // equality-comparable.
    bool operator==(const Snapshot&) const = default;
};

// The timetable view follows the session: a change made there shows without the window
// redrawing anything.
TEST(TimetableViewFollowsTheSession, BlocksDayCellsAndTheCreditTotal) {
    Window m;
    frmDemo& w = *m.w;
    // Writes block 7, one day cell, the list and the credit total straight into the session. The
    // checks then show each of them in the view without the window being asked to redraw.
    testsupport::editTimetable(w, [](timetable::TimetableState& s) {
        timetable::CourseBlock& block = s.blocks[7];
        block.visible = true;
        block.rect = QRect(76, 59, 97, 38);
        block.caption = QStringLiteral("자료구조\rA");
        block.toolTip = QStringLiteral("CSE2010-01  ");
        block.colour = 0x123456;
        s.occupancy.setCell(3, 2, QStringLiteral("CSE2010-01 "));
        s.timetableList =
            courselistfile::withoutMemos({courseRow(QStringLiteral("월1"), QStringLiteral("A"))});
        s.creditTotal = 3;
    });
    platform::ButtonPlus* block = testsupport::timetableBlock(w, 7);
    EXPECT_TRUE(block->isVisibleTo(&w));
    EXPECT_EQ(block->geometry(), QRect(76, 59, 97, 38));
    EXPECT_EQ(block->caption(), QStringLiteral("자료구조\rA"));
    EXPECT_EQ(block->faceColor(), 0x123456u);
    EXPECT_EQ(shownBlocks(w, 0, TimetableView::LastCourseBlock), QList<int>({7}));
    EXPECT_EQ(testsupport::timetableGrid(w)->cellText(3, 2), QStringLiteral("CSE2010-01 "));
    EXPECT_EQ(testsupport::child<QLabel>(w, QStringLiteral("chonum"))->text(), QStringLiteral("3"));

    // Resetting the state to its default must hide the block, empty the cell and set the credit
    // label to "0".
    testsupport::editTimetable(w, [](timetable::TimetableState& s) { s = {}; });
    EXPECT_FALSE(block->isVisibleTo(&w));
    EXPECT_EQ(testsupport::timetableGrid(w)->cellText(3, 2), QString());
    EXPECT_EQ(testsupport::child<QLabel>(w, QStringLiteral("chonum"))->text(), QStringLiteral("0"));
}

// "화3 월2" clashes only in its second DayGroup, where 월2 is already taken. Although 화3 is free,
// nothing of the course may be written.
TEST(AddCourseInTheWindow, ClashInTheSecondDayGroupWritesNothing) {
    Window m;
    frmDemo& w = *m.w;
    addByButton(w, courseRow(QStringLiteral("월1,2"), QStringLiteral("A")));
    // The flag is cleared before the snapshot, so the comparison also proves that a refused add
    // does not set it again.
    w.timetable().setModified(false);
    const Snapshot before(w);

    m.boxes.expect(MsgAnswer::Ok);
    addByButton(
        w, courseRow(QStringLiteral("화3 월2"), QStringLiteral("B"), QStringLiteral("MAT1010-01")));

    ASSERT_EQ(m.boxes.calls().size(), 2u);
    expectMessage(m.boxes.calls()[1], messages::timeTaken());
    EXPECT_EQ(Snapshot(w), before);
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
}

TEST(AddCourseInTheWindow, FifteenCoursesAreTheLimitButUserBlocksStillGoIn) {
    Window m;
    frmDemo& w = *m.w;
    const QString days = QStringLiteral("월화수목금토");
    for (int i = 0; i < 15; ++i) {
        // Spreads the fifteen courses over free slots: the day is i % 6 and the period is i / 6 *
        // 2 + 1. For example, i = 14 gives "수5".
        const QString time = days.at(i % 6) + QString::number(i / 6 * 2 + 1);
        addByButton(w, courseRow(time, QStringLiteral("R"), QStringLiteral("C%1").arg(i)));
    }
    ASSERT_EQ(w.timetable().state().courseCount, 15);
    ASSERT_EQ(m.boxes.calls().size(), 1u);
    const Snapshot before(w);

    m.boxes.expect(MsgAnswer::Ok);
    addByButton(w, courseRow(QStringLiteral("토9"), QStringLiteral("R"), QStringLiteral("C15")));
    ASSERT_EQ(m.boxes.calls().size(), 2u);
    expectMessage(m.boxes.calls()[1], messages::courseLimit());
    EXPECT_EQ(Snapshot(w), before);

    // User blocks do not count towards the course limit. The list grows to 16 rows, and the credit
    // label stays at 15 * 3 = 45, since a user block carries 0 credits.
    addByButton(w, userBlockRow(QStringLiteral("001"), QStringLiteral("토9")));
    EXPECT_EQ(m.boxes.calls().size(), 2u);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 16);
    EXPECT_EQ(w.timetable().state().courseCount, 15);
    EXPECT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("45"));
}

// Adding the same row a second time must show alreadyAdded and leave the state unchanged.
TEST(AddCourseInTheWindow, CourseAlreadyOnTheTimetableIsRefused) {
    Window m;
    frmDemo& w = *m.w;
    const CourseListRow row = courseRow(QStringLiteral("목2"), QStringLiteral("A"));
    addByButton(w, row);
    const Snapshot before(w);

    m.boxes.expect(MsgAnswer::Ok);
    addByButton(w, row);

    ASSERT_EQ(m.boxes.calls().size(), 2u);
    expectMessage(m.boxes.calls()[1], messages::alreadyAdded());
    EXPECT_EQ(Snapshot(w), before);
}

TEST(AddCourseInTheWindow, UserBlockTakesItsCodeAndKeepsItsColour) {
    Window m;
    frmDemo& w = *m.w;
    // Slot 1 is marked used and the next code is set to "002", so the add is expected to take code
    // 002 and move the next code on to "003".
    testsupport::editTimetable(w, [&](timetable::TimetableState& s) {
        s.userBlockSlots.setUsed(1, true);
        s.nextUserBlockCode = QStringLiteral("002");
    });

    addByButton(w, userBlockRow(QStringLiteral("002"), QStringLiteral("금7-2")));

    ASSERT_EQ(shownCourseBlocks(w), QList<int>({1}));
    EXPECT_EQ(testsupport::timetableBlock(w, 1)->faceColor(), UserBlockColour);
    // The block tooltip keeps the dot of the user-block number.
    EXPECT_EQ(testsupport::timetableBlock(w, 1)->toolTip(), QStringLiteral("99.999002  "));
    EXPECT_TRUE(w.timetable().state().userBlockSlots.used(2));
    EXPECT_EQ(w.timetable().state().nextUserBlockCode, QStringLiteral("003"));
    // A user block adds a list row but counts neither as a course nor towards the credits.
    EXPECT_EQ(w.timetable().state().courseCount, 0);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 1);
    EXPECT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("0"));
}

TEST(AddCourseInTheWindow, UntimedCourseGoesInAfterTheQuestion) {
    Window m;
    frmDemo& w = *m.w;
    // The selection tells that the time is undecided; the add asks.
    m.boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Yes);
    // Two answers are queued: Ok for the undecided-time notice from selecting the row, and Yes for
    // the question the add asks.
    addByButton(w, courseRow(QStringLiteral("미정"), QStringLiteral(" ")));

    EXPECT_TRUE(shownCourseBlocks(w).isEmpty());
    // After the add, the panel and the new list row both carry "null" as the time, and the row's
    // first data cell is 0, while the search result keeps "미정".
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral("null"));
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellText(1, 7),
              QStringLiteral("null"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellData(1, 1), 0);
    // The search result keeps its time.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 7),
              QStringLiteral("미정"));
    EXPECT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("3"));
}

// Clicking the add button with no course in the panel shows noCourseSelected and adds no row.
TEST(AddCourseInTheWindow, NoCourseShownIsTold) {
    Window m;
    frmDemo& w = *m.w;
    m.boxes.expect(MsgAnswer::Ok);
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2"),
                      Qt::LeftButton);
    ASSERT_EQ(m.boxes.calls().size(), 2u);
    expectMessage(m.boxes.calls()[1], messages::noCourseSelected());
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 0);
}

// Each trigger adds the course that is currently previewed: a double click or the Insert key on
// the search grid, a left click on a preview block, or a right click on one. Each case must give
// course blocks 1 and 2 and one list row, without any further message.
TEST(AddCourseInTheWindow, ListEventsAndPreviewBlocksAddTheCourseShown) {
    const struct {
        const char* name;
        std::function<void(frmDemo&)> trigger;
    } cases[] = {
        {"double click",
         [](frmDemo& w) {
             const QRect cell =
                 testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                     ->visualRect(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                                      ->model()
                                      ->index(0, 1));
             QTest::mouseDClick(
                 testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->viewport(),
                 Qt::LeftButton, {}, cell.center());
         }},
        {"Insert key",
         [](frmDemo& w) {
             QTest::keyClick(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"),
                             Qt::Key_Insert);
         }},
        {"preview block",
         [](frmDemo& w) { QTest::mouseClick(testsupport::timetableBlock(w, 67), Qt::LeftButton); }},
        {"right button on a preview block",
         [](frmDemo& w) {
             // The right button starts Timer11 rather than adding at once, so the case waits for
             // the timer to stop before checking the add.
             rightClick(testsupport::timetableBlock(w, 66));
             EXPECT_TRUE(testsupport::child<QTimer>(w, "Timer11")->isActive());
             EXPECT_TRUE(QTest::qWaitFor(
                 [&] { return !testsupport::child<QTimer>(w, "Timer11")->isActive(); }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window m;
        frmDemo& w = *m.w;
        // "월1 화2" with rooms "A,B" previews two blocks, 66 and 67.
        clickResult(w, courseRow(QStringLiteral("월1 화2"), QStringLiteral("A,B")));
        ASSERT_EQ(shownBlocks(w, TimetableView::FirstPreviewBlock, TimetableView::BlockCount - 1),
                  QList<int>({66, 67}));

        c.trigger(w);

        EXPECT_EQ(shownCourseBlocks(w), QList<int>({1, 2}));
        EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 1);
        EXPECT_EQ(m.boxes.calls().size(), 1u);
    }
}

// A favourite keeps its own semester in the fourth data cell, 20132, rather than taking the
// window's term.
TEST(AddCourseInTheWindow, FavouriteGoesInWithItsOwnSemester) {
    Window m;
    frmDemo& w = *m.w;
    const CourseListRow favourite = courseRow(QStringLiteral("금3"), QStringLiteral("A"));
    w.lists().setTab(CourseListsView::FavouritesTab);
    w.showFavourites({favourite});
    const QRect cell =
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")
            ->visualRect(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")
                             ->model()
                             ->index(0, 1));
    // The click selects the favourite into the panel, and the Insert key then adds it.
    QTest::mouseClick(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->viewport(),
                      Qt::LeftButton, {}, cell.center());

    QTest::keyClick(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), Qt::Key_Insert);

    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellData(1, 4),
              favourite.data[3]);
    EXPECT_EQ(shownCourseBlocks(w), QList<int>({1}));
    EXPECT_EQ(m.boxes.calls().size(), 1u);
}

// Clicking a course block switches to the timetable tab, selects that course's row, shows it in
// the panel and opens the block menu beside the block.
TEST(BlockClick, SelectsTheCoursesRowAndOpensTheMenuBesideTheBlock) {
    Window m;
    frmDemo& w = *m.w;
    addByButton(w, courseRow(QStringLiteral("월1"), QStringLiteral("A")));
    // "수3,5" is not consecutive, so this course draws two blocks, 2 and 3; block 3 therefore
    // belongs to row 2.
    addByButton(w, courseRow(QStringLiteral("수3,5"), QStringLiteral("B"),
                             QStringLiteral("MAT1010-01"), QStringLiteral("미적분학")));
    ASSERT_EQ(shownCourseBlocks(w), QList<int>({1, 2, 3}));

    QTest::mouseClick(testsupport::timetableBlock(w, 3), Qt::LeftButton);

    EXPECT_EQ(w.lists().tab(), CourseListsView::TimetableTab);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectedRow(), 2);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("MAT1010-01"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->text(),
              QStringLiteral("미적분학"));
    EXPECT_EQ(w.blocksActedOn().context, 3);
    const QRect block = testsupport::timetableBlock(w, 3)->geometry();
    // The menu is expected 70 pixels right of and 20 pixels below the block's top-left, shifted by
    // the view's y within its parent, and mapped to global coordinates.
    const QPoint beside(block.left() + 70, block.top() + 20 + w.timetableView().y());
    EXPECT_TRUE(testsupport::child<QMenu>(w, "MNUContextTOP")->isVisible());
    EXPECT_EQ(testsupport::child<QMenu>(w, "MNUContextTOP")->pos(),
              w.timetableView().parentWidget()->mapToGlobal(beside));
    testsupport::child<QMenu>(w, "MNUContextTOP")->close();

    // The right button does the same once its event has returned.
    rightClick(testsupport::timetableBlock(w, 1));
    // Right after the right click only the deferred block is recorded, and the earlier selection
    // still stands until the event loop runs.
    EXPECT_EQ(w.blocksActedOn().deferred, 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectedRow(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectedRow() == 1;
    }));
    EXPECT_EQ(w.blocksActedOn().context, 1);
    testsupport::child<QMenu>(w, "MNUContextTOP")->close();
    EXPECT_EQ(m.boxes.calls().size(), 1u);
}

// Changing the block's tooltip to a number with no list entry leaves nothing to select. The click
// then only switches to the timetable tab and opens no menu.
TEST(BlockClick, BlockOfNoEntryOnlyBringsUpTheTimetableList) {
    Window m;
    frmDemo& w = *m.w;
    addByButton(w, courseRow(QStringLiteral("월1"), QStringLiteral("A")));
    testsupport::editTimetable(
        w, [](timetable::TimetableState& s) { s.blocks[1].toolTip = QStringLiteral("GONE-01  "); });

    QTest::mouseClick(testsupport::timetableBlock(w, 1), Qt::LeftButton);

    EXPECT_EQ(w.lists().tab(), CourseListsView::TimetableTab);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectedRow(), 0);
    EXPECT_FALSE(testsupport::child<QMenu>(w, "MNUContextTOP")->isVisible());
}

// Codes 1 to 9 are marked used, which leaves code 10 free, so the button still opens the
// user-block dialog.
TEST(UserBlockButton, RefusedOnlyWhileAllTenCodesAreUsed) {
    Window m;
    frmDemo& w = *m.w;
    for (int code = 1; code <= 9; ++code)
        testsupport::editTimetable(
            w, [&](timetable::TimetableState& s) { s.userBlockSlots.setUsed(code, true); });
    // With a code free the user-block dialog opens; it is closed at once.
    QString opened;
    // A zero-time shot runs inside the dialog's modal loop, records the dialog's object name and
    // closes it, so that mouseClick returns.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            dialog->close();
        }
    });
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.lists(), "ButtonPlus4"),
                      Qt::LeftButton);
    EXPECT_EQ(opened, QStringLiteral("userdefine"));
    EXPECT_EQ(m.boxes.calls().size(), 1u);

    // With code 10 taken as well, every code is used and the button only shows userBlocksFull.
    testsupport::editTimetable(
        w, [&](timetable::TimetableState& s) { s.userBlockSlots.setUsed(10, true); });
    m.boxes.expect(MsgAnswer::Ok);
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.lists(), "ButtonPlus4"),
                      Qt::LeftButton);
    ASSERT_EQ(m.boxes.calls().size(), 2u);
    expectMessage(m.boxes.calls()[1], messages::userBlocksFull());
}

TEST(CommandLineTimetable, RowsThatCannotBePlacedAreLeftOut) {
    CourseListRow first = courseRow(QStringLiteral("월1,2"), QStringLiteral("A"));
    // The first and third rows carry their own colour and term, which the replay is expected to
    // keep as they are.
    first.data = {0x00112233, 40, 1101, 20141};
    CourseListRow clash =
        courseRow(QStringLiteral("화4 월2"), QStringLiteral("B"), QStringLiteral("MAT1010-01"));
    CourseListRow third =
        courseRow(QStringLiteral("수3"), QStringLiteral("C"), QStringLiteral("PHY1010-01"));
    third.data = {0x00445566, 40, 1101, 20141};
    const QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("plan.tvl"));
    // The saved list holds a duplicate of the first row and a row that clashes on 월2, so two of
    // the four rows must be refused.
    ASSERT_TRUE(courselistfile::save(path, {first, first, clash, third}));

    // Two Ok answers cover the two refusals shown while the file loads, before the first-run No.
    Window m({path}, {MsgAnswer::Ok, MsgAnswer::Ok});
    ASSERT_TRUE(m.started);
    frmDemo& w = *m.w;

    // The refusals come first, then the first-run question, three calls in all.
    ASSERT_EQ(m.boxes.calls().size(), 3u);
    expectMessage(m.boxes.calls()[0], messages::alreadyAdded());
    expectMessage(m.boxes.calls()[1], messages::timeTaken());
    EXPECT_EQ(timetableRows(w), QList<CourseListRow>({first, third}));
    EXPECT_TRUE(w.timetable().state().timetableModified);
    EXPECT_FALSE(w.timetable().isReplaying());
    EXPECT_EQ(w.lists().tab(), CourseListsView::TimetableTab);
    ASSERT_EQ(shownCourseBlocks(w), QList<int>({1, 2}));
    EXPECT_EQ(testsupport::timetableBlock(w, 1)->faceColor(), 0x00112233u);
    EXPECT_EQ(testsupport::timetableBlock(w, 2)->faceColor(), 0x00445566u);
    EXPECT_EQ(testsupport::timetableBlock(w, 2)->caption(), QStringLiteral("자료구조\rC"));
    // "수3" fills rows 7 and 8 of column 4, while the clash's "화4" would have used rows 9 and 10 of
    // column 3, which stay empty.
    EXPECT_EQ(testsupport::timetableGrid(w)->cellText(8, 4), QStringLiteral("PHY1010-01 "));
    EXPECT_EQ(testsupport::timetableGrid(w)->cellText(9, 3), QString());
    EXPECT_EQ(w.timetable().state().courseCount, 2);
    // Two courses placed give 2 * 3 = 6 credits.
    EXPECT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("6"));
}

// A user block saved without a colour (0, black; only a hand-edited file has one) comes back
// in a drawn colour, as a course does; one saved with a colour keeps it.
TEST(CommandLineTimetable, UserBlockWithoutColourGetsADrawnOne) {
    // A colour of 0 in the file stands for a block saved without a colour.
    CourseListRow black = userBlockRow(QStringLiteral("001"), QStringLiteral("월1"));
    black.data[0] = 0;
    const CourseListRow coloured = userBlockRow(QStringLiteral("002"), QStringLiteral("화1"));
    const QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("plan.tvl"));
    ASSERT_TRUE(courselistfile::save(path, {black, coloured}));

    Window m({path});
    ASSERT_TRUE(m.started);
    frmDemo& w = *m.w;
    const quint32 drawn = w.timetable().palette().colour(1);
    ASSERT_NE(drawn, 0u);
    ASSERT_EQ(shownCourseBlocks(w), QList<int>({1, 2}));
    EXPECT_EQ(testsupport::timetableBlock(w, 1)->faceColor(), drawn);
    EXPECT_EQ(testsupport::timetableBlock(w, 2)->faceColor(), UserBlockColour);
    const QList<CourseListRow> rows = timetableRows(w);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].data[0], qint32(drawn));
    EXPECT_EQ(rows[1], coloured);
    // Drawing a colour for the block does not mark the timetable as modified.
    EXPECT_FALSE(w.timetable().state().timetableModified);
}

// While a timetable is replayed, a message about a row is seen beside its course in the
// detail panel and the blocks of the courses placed before it.
TEST(ReplayedTimetable, MessageIsSeenBesideItsCourseAndTheCoursesBefore) {
    CourseListRow first = courseRow(QStringLiteral("월1,2"), QStringLiteral("A"));
    CourseListRow clash =
        courseRow(QStringLiteral("화4 월2"), QStringLiteral("B"), QStringLiteral("MAT1010-01"));
    CourseListRow third =
        courseRow(QStringLiteral("수3"), QStringLiteral("C"), QStringLiteral("PHY1010-01"));
    Window m;
    frmDemo& w = *m.w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    struct Seen {
        QString text;
        QList<int> blocks;
        QString course;
    };
    // Records, at the moment each message is raised, its text, the course blocks then shown and
    // the number in the detail panel, and answers Ok.
    class WatchingBoxes final : public platform::MessageBoxes {
    public:
        WatchingBoxes(const frmDemo& w, std::vector<Seen>& seen) : w_(w), seen_(seen) {}
        MsgAnswer show(const QString& text, platform::MsgButtons, MsgIcon,
                       const QString&) override {
            seen_.push_back({text, shownCourseBlocks(w_),
                             testsupport::child<QLabel>(w_.detailPanel(), "labelnum")->text()});
            return MsgAnswer::Ok;
        }

    private:
        const frmDemo& w_;
        std::vector<Seen>& seen_;
    };
    std::vector<Seen> seen;
    {
        // The watching boxes are installed only for this block, so the replay's messages go to
        // them and not to the window's scripted boxes.
        const testsupport::SeamInstall<platform::MessageBoxes> watching(
            platform::setMessageBoxes, std::make_unique<WatchingBoxes>(w, seen));
        // The order is first, third, the duplicate first, then the clash. Both refusals are
        // therefore seen with the blocks of first and third, 1 and 2, already drawn, and each with
        // its own row's number in the panel.
        w.ReplayTimetableList(courselistfile::withoutMemos({first, third, first, clash}));
    }

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, messages::alreadyAdded().text);
    EXPECT_EQ(seen[0].blocks, QList<int>({1, 2}));
    EXPECT_EQ(seen[0].course, Number);
    EXPECT_EQ(seen[1].text, messages::timeTaken().text);
    EXPECT_EQ(seen[1].blocks, QList<int>({1, 2}));
    EXPECT_EQ(seen[1].course, QStringLiteral("MAT1010-01"));
    EXPECT_EQ(timetableRows(w), QList<CourseListRow>({first, third}));
    EXPECT_EQ(shownCourseBlocks(w), QList<int>({1, 2}));
}

// After a replay the area box holds the area of the last course replayed, as if each row had
// been shown in turn; a user block has no area and leaves the box as it was.
TEST(ReplayedTimetable, AreaBoxHoldsTheAreaOfTheLastCourse) {
    CourseListRow first = courseRow(QStringLiteral("월1,2"), QStringLiteral("A"));
    // The box is expected to drop the parenthesised "(2학년)" and show "공과대학 - 건축학과".
    first.cells[8] = QStringLiteral("공과대학 - 건축학과 (2학년)");
    CourseListRow second =
        courseRow(QStringLiteral("수3"), QStringLiteral("C"), QStringLiteral("PHY1010-01"));
    second.cells[8] = QStringLiteral("상경대학 - 국제경영학과");
    Window m;
    frmDemo& w = *m.w;
    w.ReplayTimetableList(courselistfile::withoutMemos(
        {first, second, userBlockRow(QStringLiteral("001"), QStringLiteral("토9"))}));
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(),
              QStringLiteral("상경대학 - 국제경영학과"));
    // The second window replays in reverse order, so the box ends on the first row's area instead.
    Window other;
    other.w->ReplayTimetableList(courselistfile::withoutMemos({second, first}));
    EXPECT_EQ(testsupport::child<QComboBox>(*other.w, "Combo1")->currentText(),
              QStringLiteral("공과대학 - 건축학과"));
}

// Each replayed row is selected in turn, so a list longer than the view ends scrolled to its
// last rows.
TEST(ReplayedTimetable, ListEndsScrolledToItsLastRows) {
    QList<CourseListRow> rows;
    for (int i = 0; i < 15; ++i) {
        // The day is i % 5 and the period is i / 5 + 1, which puts fifteen courses in distinct
        // slots, numbered C00-01 to C14-01.
        const QString time =
            QStringLiteral("월화수목금").mid(i % 5, 1) + QString::number(i / 5 + 1);
        rows << courseRow(time, QStringLiteral("A"),
                          QStringLiteral("C%1-01").arg(i, 2, 10, QChar(u'0')));
    }
    Window m;
    frmDemo& w = *m.w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.ReplayTimetableList(courselistfile::withoutMemos(rows));
    // Lets pending layout and scroll events run before the scroll bar is read.
    QCoreApplication::processEvents();
    const QScrollBar* scroll =
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST(CommandLineTimetable, FileThatCannotBeReadIsToldAndLeavesTheTimetableEmpty) {
    const QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("plan.tvl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a timetable");
    file.close();

    // The single Ok answers the warning about the file, and the queued No then answers the
    // first-run question.
    Window m({path}, {MsgAnswer::Ok});
    ASSERT_TRUE(m.started);
    ASSERT_EQ(m.boxes.calls().size(), 2u);
    // The message about the unreadable file comes before the first-run question, and the timetable
    // stays empty and unmodified.
    EXPECT_EQ(m.boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12")->rows(), 0);
    EXPECT_FALSE(m.w->timetable().state().timetableModified);
}

} // namespace
