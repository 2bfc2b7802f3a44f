#pragma once

#include "common/timetable_grid.h"

#include <QString>
#include <array>

namespace timetable {

// The day cells of the timetable grid. A cell holds the CourseKey of the course that occupies it,
// or the empty text when it is free.
class OccupancyGrid {
public:
    // A row or column outside the grid throws std::out_of_range.
    const QString& cell(int row, int column) const { return cells_.at(index(row, column)); }
    void setCell(int row, int column, const QString& text) { cells_.at(index(row, column)) = text; }
    bool isFree(int row, int column) const { return cell(row, column).isEmpty(); }
    // The cell's text; empty outside the grid (the label column and rows past the last).
    QString textAt(int row, int column) const;

    friend bool operator==(const OccupancyGrid&, const OccupancyGrid&) = default;

private:
    static std::size_t index(int row, int column);

    std::array<QString, TimetableRowCount * TimetableDayCount> cells_;
};

} // namespace timetable
