/*
 * Tests ChoosePreviewColour, which reads an occupancy grid through a callback and returns
 * ClashPreviewColour as soon as a cell covered by the course's times is taken, otherwise
 * IdleBlockColour. The Grid stub answers that callback from a hash of taken cells and logs every
 * read, so tests can check both the colour and which cells were read, in what order.
 */
#include "preview/preview_colour.h"

#include "common/colours.h"

#include <QHash>
#include <QPoint>
#include <gtest/gtest.h>

using preview::ChoosePreviewColour;

namespace {

// An OccupancyGrid with a few taken cells; it also records every cell read.
struct Grid {
    QHash<QPoint, QString> taken;
    QList<QPoint> read;

    // The lambda captures this, so the Grid must outlive the returned callable. Cells never
    // inserted read as a default-constructed QString through QHash::value.
    preview::OccupancyCell reader() {
        return [this](int row, int column) {
            read << QPoint(row, column);
            return taken.value(QPoint(row, column));
        };
    }
};

quint32 colourOf(const char* time, int groups, Grid& grid) {
    return ChoosePreviewColour(QString::fromUtf8(time), groups, grid.reader());
}

// The cases fix the mapping: period p starts at row 2p+1 and each period spans two rows, with
// Monday at column 2. So 화5-2 covers rows 11 to 14 of column 3, and 월3.5 covers rows 8 and 9,
// which makes {9, 2} a clash for it but not for 월3,5.
TEST(PreviewColour, OneTakenCellOfTheCourseMakesTheClashColour) {
    const struct {
        const char* time;
        int groups;
        QPoint takenCell; // row, column
        quint32 colour;
    } cases[] = {
        {"월1,2", 1, {6, 2}, ClashPreviewColour},
        {"월1,2", 1, {7, 2}, IdleBlockColour},
        {"월1,2", 1, {6, 3}, IdleBlockColour},
        {"화5-2", 1, {11, 3}, ClashPreviewColour},
        {"화5-2", 1, {14, 3}, ClashPreviewColour},
        {"화5-2", 1, {15, 3}, IdleBlockColour},
        {"토0-1.5", 1, {3, 7}, ClashPreviewColour},
        {"월3,5", 1, {9, 2}, IdleBlockColour},
        {"월3.5", 1, {9, 2}, ClashPreviewColour},
        {"월1 화2 수3 목4 금5", 5, {11, 6}, ClashPreviewColour},
        // Only the first five DayGroups are tested.
        {"월1 화2 수3 목4 금5 토6", 6, {13, 7}, IdleBlockColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        Grid grid;
        grid.taken.insert(c.takenCell, QStringLiteral("CSE2010-01 "));
        EXPECT_EQ(colourOf(c.time, c.groups, grid), c.colour);
    }
}

TEST(PreviewColour, StopsAtTheFirstTakenCell) {
    Grid grid;
    grid.taken.insert({3, 2}, QStringLiteral("X "));
    EXPECT_EQ(colourOf("월1,2 화1", 2, grid), ClashPreviewColour);
    EXPECT_EQ(grid.read, QList<QPoint>({{3, 2}}));
}

// An over-long length, the 일 DayGroup and a non-numeric period are all skipped before any cell is
// read.
TEST(PreviewColour, UnreadableDayGroupsReadNoCell) {
    Grid grid;
    EXPECT_EQ(colourOf("월13-2 일3 월x", 3, grid), IdleBlockColour);
    EXPECT_TRUE(grid.read.isEmpty());
}

} // namespace
