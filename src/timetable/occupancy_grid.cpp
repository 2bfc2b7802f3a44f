#include "timetable/occupancy_grid.h"

#include <stdexcept>

namespace timetable {

std::size_t OccupancyGrid::index(int row, int column) {
    if (row < FirstTimetableRow || row > LastTimetableRow || column < FirstColumn ||
        column > LastColumn)
        throw std::out_of_range("timetable cell outside the grid");
    return std::size_t(row - FirstTimetableRow) * ColumnCount + std::size_t(column - FirstColumn);
}

QString OccupancyGrid::textAt(int row, int column) const {
    if (row < FirstTimetableRow || row > LastTimetableRow || column < FirstColumn ||
        column > LastColumn)
        return {};
    return cell(row, column);
}

} // namespace timetable
