#pragma once

#include <QString>

// The labels of the timetable grid's rows, half hours from 08:00.
namespace rowlabels {

// Back colour of the label cells (&H00BBGGRR) and their text colour.
inline constexpr unsigned RowLabelColour = 0xE6FCFC;
inline constexpr unsigned RowLabelTextColour = 0x404040;

// Odd rows name the period ("0교시" .. "13교시"), even rows its full hour ("08:00" ..
// "21:00").
QString periodLabel(int row);
// The start of the row's half hour: "08:00", "08:30" .. "21:30".
QString clockLabel(int row);

} // namespace rowlabels
