/*
 * Maps each day cell to one slot of a flat array, row after row with TimetableDayCount cells each;
 * index throws outside the grid, while textAt answers empty there.
 */
#include "timetable/occupancy_grid.h"

#include <stdexcept>

namespace timetable {

std::size_t OccupancyGrid::index(int row, int column) {
    if (!isTimetableDayCell(row, column))
        throw std::out_of_range("timetable cell outside the grid");
    // For example, the first day column of the row after FirstTimetableRow lands at index
    // TimetableDayCount.
    return std::size_t(row - FirstTimetableRow) * TimetableDayCount +
           std::size_t(column - FirstTimetableDayColumn);
}

QString OccupancyGrid::textAt(int row, int column) const {
    if (!isTimetableDayCell(row, column))
        return {};
    return cell(row, column);
}

} // namespace timetable
