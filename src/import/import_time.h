#pragma once

#include <QString>

namespace import {

// The course server's time notation ("월234,화1112") as a TimeString ("월2,3,4 화11,12").
// Periods 11 and 12 that the server splits into two DayGroups ("월11,월12") are joined on
// every day from 월 to 토.
// In a seasonal term ("하계 계절", "동계 계절") a cell that names periods but no day is
// spread over 월 to 금, unless the course name marks a cyber course ("사이버강"). An untimed
// cell (empty, "null" in any letter case, "미정") stays as it is, blanks removed; empty
// gives " ".
QString NormaliseImportedTime(const QString& cell, const QString& termText,
                              const QString& courseName);

// The CellToken list of an imported TimeString: two rows per period, a start and a length
// as the rows they cover. "null" for a course without usable times: " ", "null", "미정",
// more than five DayGroups, a period that is not a number, a period or length that runs
// past period 15 (row 32), or nothing left to code. A DayGroup that names no day of the
// timetable yields no cells.
QString BuildCellTokenList(const QString& timeString);

// A saved list file's time cell, each DayGroup on its own, with every start-and-length
// written out as its periods when the cell mixes both notations: "월1-3,5" is "월1,2,3,5",
// "월1,2 화3-2" is "월1,2 화3,4". Texts without both "-" and "," stay, and so does a
// start-and-length that runs past period 15.
QString rewriteListFileTime(const QString& cell);

// The CellTokens of a saved list file's time text, any number of DayGroups. "null" for
// " ", "null", "미정", a period that is not a number or runs past period 15, or only
// DayGroups without a day of the timetable; empty when the text holds no periods at all.
QString listFileCellTokens(const QString& timeText);

} // namespace import
