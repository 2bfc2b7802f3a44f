#pragma once

#include <QRect>

// Where a block for a run of rows sits over the timetable grid, in pixels of the timetable
// surface; shared by placement, preview, exports and printing.
namespace TimetableGeometry {

constexpr int BlockWidth = 97;
constexpr int RowHeight = 19;
constexpr int TimetableOffsetY = -112;

constexpr int blockLeft(int column) {
    return BlockWidth * column - 118;
}
constexpr int blockTop(int firstRow) {
    return 133 + RowHeight * (firstRow - 1) + TimetableOffsetY;
}
constexpr int blockHeight(int firstRow, int lastRow) {
    return RowHeight * (lastRow - firstRow + 1);
}
constexpr QRect blockRect(int column, int firstRow, int lastRow) {
    return QRect(blockLeft(column), blockTop(firstRow), BlockWidth, blockHeight(firstRow, lastRow));
}

} // namespace TimetableGeometry
