#pragma once

#include <QString>

// One timetable cell as text, row first: "(5,3)". A course's cells are stored as these
// tokens one after another, so a SQL LIKE on the token finds the courses using that cell.
QString cellToken(int row, int column);

// The cells of a TimeString as tokens without separators: DayGroups and their periods in the
// order written, two rows per period, a start and a length in ascending rows.
// "null" for a course without usable time (untimed or not parsable).
QString cellListOf(const QString& timeString);
