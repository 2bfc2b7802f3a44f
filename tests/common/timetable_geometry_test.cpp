/*
 * Checks the pixel rectangle TimetableGeometry gives a day group's block, by parsing a time string
 * into its column and its runs of rows.
 */
#include "common/time_string.h"
#include "common/timetable_geometry.h"

#include <gtest/gtest.h>

namespace {

QRect blockOf(const char* timeString) {
    const auto group = parseDayGroup(QString::fromUtf8(timeString));
    const auto runs = group ? rowRuns(*group) : QList<RowRun>();
    // A string that fails to parse, or that covers more than one run of rows, yields an empty
    // QRect, so the check on it fails.
    if (runs.size() != 1)
        return {};
    return TimetableGeometry::blockRect(group->column, runs[0].first, runs[0].last);
}

TEST(TimetableGeometry, BlocksSitOverTheirRows) {
    EXPECT_EQ(blockOf("월5-2"), QRect(76, 211, 97, 76));
    EXPECT_EQ(blockOf("토0-1.5"), QRect(561, 21, 97, 57));
    EXPECT_EQ(blockOf("수3,4,5"), QRect(270, 135, 97, 114));
    EXPECT_EQ(blockOf("월1,2"), QRect(76, 59, 97, 76));
}

} // namespace
