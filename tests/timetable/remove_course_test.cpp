/*
 * Tests removing a course from the timetable by its number: the occupancy cells, blocks, timetable
 * row and counters it held are released while other courses stay as they were. A successful
 * removal reports the row it took and the cells and blocks it freed; nothing changes when no row
 * has the number. User-defined blocks, numbered 99.999 plus a three-digit code, instead free their
 * code in userBlockSlots and move nextUserBlockCode back, leaving course and credit counts alone.
 */
#include "timetable/remove_course.h"

#include "support/scripted_message_boxes.h"
#include "timetable/add_course.h"
#include "timetable/block_menu.h"
#include "timetable_fixture.h"

#include <gtest/gtest.h>

using namespace timetable;
using namespace timetabletest;

namespace {

const QString First = QStringLiteral("CSE1010-01");
const QString Middle = QStringLiteral("CSE2010-01");
const QString Last = QStringLiteral("CSE3010-01");

void add(TimetableState& state, const CourseListRow& row) {
    ASSERT_TRUE(addCourse(state, selectedFrom(row), firstFreeColour()).added);
}

// Three courses: Monday 1, Tuesday and Thursday 3 (two credits), Wednesday 5-2.
TimetableState threeCourses() {
    TimetableState state;
    add(state, courseRow(First, "월1", "A"));
    add(state, courseRow(Middle, "화3 목3", "B,C", "운영체제", QStringLiteral("2학점")));
    add(state, courseRow(Last, "수5-2", "D"));
    return state;
}

// Scans rows 1 to 28 and columns 2 to 7; callers pass the number followed by a space, the form the
// occupancy cells hold.
QList<GridCell> cellsHolding(const TimetableState& state, const QString& key) {
    QList<GridCell> cells;
    for (int row = 1; row <= 28; ++row) {
        for (int column = 2; column <= 7; ++column) {
            if (state.occupancy.cell(row, column) == key)
                cells << GridCell{row, column};
        }
    }
    return cells;
}

TEST(RemoveCourse, MiddleOfThreeTakesItsCellsBlocksRowAndCounters) {
    TimetableState state = threeCourses();
    // One block for each single-day course plus two for the Tuesday and Thursday course make 4.
    ASSERT_EQ(state.placedBlockCount, 4);
    ASSERT_EQ(state.creditTotal, 8);
    const QList<int> middleBlocks = blocksOfCourse(state, Middle);
    ASSERT_EQ(middleBlocks, QList<int>({2, 3}));
    const TimetableState before = state;

    // Both days of period 3, rows 7 and 8 in columns 3 and 5, are expected listed row by row.
    const auto removal = removeCourse(state, Middle);

    ASSERT_TRUE(removal);
    // The row reported is the index the entry had in the list.
    EXPECT_EQ(removal->row, 1);
    EXPECT_EQ(removal->freedCells, QList<GridCell>({{7, 3}, {7, 5}, {8, 3}, {8, 5}}));
    EXPECT_EQ(removal->freedBlocks, middleBlocks);
    EXPECT_TRUE(cellsHolding(state, Middle + u' ').isEmpty());
    for (int index : middleBlocks) {
        const CourseBlock& block = state.blocks[std::size_t(index)];
        EXPECT_FALSE(block.visible);
        EXPECT_EQ(block.colour, IdleBlockColour);
        EXPECT_TRUE(block.caption.isEmpty() && block.toolTip.isEmpty() && block.tag.isEmpty());
    }
    ASSERT_EQ(state.timetableList.size(), 2);
    EXPECT_EQ(state.timetableList[0].row.cells[0], First);
    EXPECT_EQ(state.timetableList[1].row.cells[0], Last);
    EXPECT_EQ(state.courseCount, 2);
    // The middle course's 2 credits take the total from 8 to 6.
    EXPECT_EQ(state.creditTotal, 6);
    EXPECT_EQ(state.timetableEntryCount(), 2);
    EXPECT_EQ(state.placedBlockCount, 2);
    EXPECT_TRUE(state.timetableModified);

    // The other two courses are as they were.
    for (const QString& other : {First, Last}) {
        EXPECT_EQ(cellsHolding(state, other + u' '), cellsHolding(before, other + u' '));
        for (int index : blocksOfCourse(before, other))
            EXPECT_EQ(state.blocks[std::size_t(index)], before.blocks[std::size_t(index)]);
    }
}

TEST(RemoveCourse, NothingHappensWithoutARowOfTheShownNumber) {
    // An unknown number, a single space and an empty string all find no row.
    for (const QString& shown : {QStringLiteral("CSE9999-01"), QStringLiteral(" "), QString()}) {
        SCOPED_TRACE(shown.toStdString());
        TimetableState state = threeCourses();
        state.timetableModified = false;
        const TimetableState before = state;
        EXPECT_FALSE(removeCourse(state, shown));
        EXPECT_EQ(state, before);
    }
}

TEST(RemoveCourse, CreditsComeFromTheRowsFirstCharacter) {
    const struct {
        const char* credits;
        int taken;
    } cases[] = {{"3학점", 3}, {"10학점", 1}, {"학점", 0}, {"", 0}};
    // Only the first character is read as the count: "10학점" gives 1 and a non-digit or empty
    // string gives 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.credits);
        TimetableState state;
        add(state, courseRow(First, "월1", "A", "과목", QString::fromUtf8(c.credits)));
        // Set by hand so the deduction is measured against a known 20.
        state.creditTotal = 20;
        ASSERT_TRUE(removeCourse(state, First));
        EXPECT_EQ(state.creditTotal, 20 - c.taken);
    }
}

TEST(RemoveCourse, UntimedEntryLosesItsRowAndCounts) {
    TimetableState state;
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(platform::MsgAnswer::Yes);
    // The untimed course is accepted only through the scripted Yes, and takes no cells or blocks.
    add(state, courseRow(First, "null", "A"));
    const auto removal = removeCourse(state, First);
    ASSERT_TRUE(removal);
    EXPECT_TRUE(removal->freedCells.isEmpty());
    EXPECT_TRUE(removal->freedBlocks.isEmpty());
    EXPECT_TRUE(state.timetableList.isEmpty());
    EXPECT_EQ(state.courseCount, 0);
    EXPECT_EQ(state.creditTotal, 0);
}

TEST(RemoveCourse, PlacedBlockCountNeverGoesBelowZero) {
    TimetableState state;
    add(state, courseRow(First, "월1 수1", "A"));
    // Set below the course's two blocks: removing both would go negative, and the count stops at
    // zero.
    state.placedBlockCount = 1;
    ASSERT_TRUE(removeCourse(state, First));
    EXPECT_EQ(state.placedBlockCount, 0);
}

TEST(RemoveCourse, UserBlockFreesItsCodeAndKeepsCourseCounts) {
    TimetableState state;
    // Codes 1 to 6 and 8 are taken, so 7 is the lowest free code.
    for (int code : {1, 2, 3, 4, 5, 6, 8})
        state.userBlockSlots.setUsed(code, true);
    state.nextUserBlockCode = QStringLiteral("007");
    auto block = courseRow(QStringLiteral("99.999007"), "금5-2", " ", "동아리", "0학점");
    add(state, block);
    // With 7 now used, the next code skips the taken 8 and becomes 9.
    ASSERT_EQ(state.nextUserBlockCode, QStringLiteral("009"));
    // Set by hand: the removal must not deduct the user block from these counts.
    state.courseCount = 4;
    state.creditTotal = 12;

    ASSERT_TRUE(removeCourse(state, QStringLiteral("99.999007")));
    EXPECT_FALSE(state.userBlockSlots.used(7));
    // Freeing 7 makes it the lowest free code again.
    EXPECT_EQ(state.nextUserBlockCode, QStringLiteral("007"));
    EXPECT_EQ(state.courseCount, 4);
    EXPECT_EQ(state.creditTotal, 12);
    EXPECT_TRUE(state.timetableList.isEmpty());
    EXPECT_TRUE(cellsHolding(state, QStringLiteral("99.999007 ")).isEmpty());
}

TEST(RemoveCourse, UserBlockAddedRemovedAndAddedAgainReusesItsCode) {
    TimetableState state;
    // Builds the row from whatever code is next at the moment of the call.
    const auto userBlock = [&] {
        return courseRow(QStringLiteral("99.999") + state.nextUserBlockCode, "토1", " ", "알바",
                         "0학점");
    };
    add(state, userBlock());
    EXPECT_EQ(state.nextUserBlockCode, QStringLiteral("002"));
    ASSERT_TRUE(removeCourse(state, QStringLiteral("99.999001")));
    EXPECT_EQ(state.nextUserBlockCode, QStringLiteral("001"));
    add(state, userBlock());
    // The second add reuses code 001, freed by the removal.
    EXPECT_EQ(state.timetableList.front().row.cells[0], QStringLiteral("99.999001"));
    EXPECT_TRUE(state.userBlockSlots.used(1));
    EXPECT_EQ(state.nextUserBlockCode, QStringLiteral("002"));
}

} // namespace
