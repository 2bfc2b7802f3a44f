#pragma once

// The timetable grid, as everything that walks it counts: column 1 labels the rows, the 28
// half hours from 08:00 (period p covers rows 2p+1 and 2p+2); columns 2 to 7 are the days,
// Monday to Saturday.

constexpr int TimetableLabelColumn = 1;

constexpr int FirstTimetableRow = 1;
constexpr int LastTimetableRow = 28;
constexpr int TimetableRowCount = LastTimetableRow - FirstTimetableRow + 1;

constexpr int FirstTimetableDayColumn = 2; // Monday
constexpr int LastTimetableDayColumn = 7;  // Saturday
constexpr int TimetableDayCount = LastTimetableDayColumn - FirstTimetableDayColumn + 1;

// Whether the cell is one of the day cells (not a label, not outside the grid).
constexpr bool isTimetableDayCell(int row, int column) {
    return row >= FirstTimetableRow && row <= LastTimetableRow &&
           column >= FirstTimetableDayColumn && column <= LastTimetableDayColumn;
}
