/*
 * Tests how parsed time strings become a placement plan and how they are checked for clashes.
 * parseTimeString yields day groups; planPlacement turns them into blocks of grid rows per column
 * plus restyled cells, and clashes reads an OccupancyGrid only at the cells the groups cover.
 */
#include "timetable/placement_plan.h"

#include <gtest/gtest.h>

using namespace timetable;

namespace {

// Fails the test if the string does not parse as timed, then returns its day groups.
QList<DayGroup> groupsOf(const char* timeString) {
    const auto parsed = parseTimeString(QString::fromUtf8(timeString));
    EXPECT_EQ(parsed.kind, ParsedTimeString::Timed) << timeString;
    return parsed.groups;
}

TEST(PlacementPlan, RestylesTheFirstListedPeriodOrTheStartInsideTheRange) {
    const struct {
        const char* time;
        QList<StyledCell> cells;
    } cases[] = {
        {"화5,3", {{11, 3, 1}, {12, 3, 1}}},
        {"토0-1.5", {{1, 7, 1}, {2, 7, 1}}},
        // Half a period: the row below is not the course's.
        {"목5-0.5", {{11, 5, 1}}},
        // A three-day course starting with a range restyles it as a single line.
        {"월5-2 화1 수1", {{11, 2, 37}, {12, 2, 37}, {3, 3, 1}, {4, 3, 1}, {3, 4, 1}, {4, 4, 1}}},
        {"월5-2 화1", {{11, 2, 1}, {12, 2, 1}, {3, 3, 1}, {4, 3, 1}}},
    };
    // Period p takes grid rows 2p + 1 and 2p + 2 and the days run from column 2: 화5 gives rows 11
    // and 12 in column 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(planPlacement(groupsOf(c.time)).styledCells, c.cells);
    }
}

TEST(PlacementPlan, RunsInRowOrderWithoutOverlap) {
    const struct {
        const char* time;
        QList<PlannedBlock> blocks;
    } cases[] = {
        {"목5,1", {{0, 5, {3, 4}}, {0, 5, {11, 12}}}},
        {"금1,2,5,6,9", {{0, 6, {3, 6}}, {0, 6, {11, 14}}, {0, 6, {19, 20}}}},
        {"화1,3,5,7", {{0, 3, {3, 4}}, {0, 3, {7, 8}}, {0, 3, {11, 12}}, {0, 3, {15, 16}}}},
        // The second group's rows the first already covers stay with the first.
        {"월1,2 월2,3", {{0, 2, {3, 6}}, {1, 2, {7, 8}}}},
        {"월1 월1", {{0, 2, {3, 4}}}},
    };
    // Consecutive periods merge into one block of rows: 금1,2 gives rows 3 to 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(planPlacement(groupsOf(c.time)).blocks, c.blocks);
    }
}

TEST(PlacementPlan, ClashTestReadsEveryGroupAndOnlyTheirCells) {
    OccupancyGrid grid;
    // Row 9, column 4 is the upper half of Wednesday's period 4; 수3.5-1 starts at row 8 and
    // reaches it.
    grid.setCell(9, 4, QStringLiteral("OTHER "));
    EXPECT_FALSE(clashes(grid, groupsOf("수1,3 수5")));
    EXPECT_TRUE(clashes(grid, groupsOf("월1 화1 수4")));
    EXPECT_TRUE(clashes(grid, groupsOf("수3.5-1")));
    EXPECT_FALSE(clashes(grid, groupsOf("목4")));
}

} // namespace
