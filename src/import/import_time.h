#pragma once

#include <QString>

namespace import {

// The course server's time notation ("월234,화1112") as a TimeString ("월2,3,4 화11,12").
// Commas separate the DayGroups; white space of any kind carries no meaning, so the
// TimeString holds none but the one blank between two DayGroups.
// Periods 11 and 12 that the server splits into two DayGroups ("월11,월12") are joined on
// every day from 월 to 토.
// In a seasonal term ("하계 계절", "동계 계절") a cell of periods alone (digits, no day) is
// spread over 월 to 금, unless the course name marks a cyber course ("사이버강"); any other
// cell is coded as in another term, so a word ("TBA", "tba") stays without a time. An
// untimed cell (empty, "null" in any letter case, "미정") stays as it is, white space
// removed; empty gives " ".
QString NormaliseImportedTime(const QString& cell, const QString& termText,
                              const QString& courseName);

// The CellToken list of an imported TimeString, any white space character separating two
// DayGroups as the blank does: two rows per period, a start and a length as the rows they
// cover. "null" for a course without usable times: " ", "null", "미정", more than five
// DayGroups, a period that is not a number, a period or length that runs past period 15
// (row 32), or nothing left to code. A DayGroup that names no day of the timetable yields
// no cells.
QString BuildCellTokenList(const QString& timeString);

// A list file's time cell as a TimeString: its DayGroups (any white space separates two,
// QChar::isSpace) joined by one blank, each as written, so the timetable reads it DayGroup
// by DayGroup as it is coded. Untimed cells stay as they are.
QString listFileTimeString(const QString& cell);

// A saved list file's time cell as a TimeString: as listFileTimeString, and when the cell
// mixes both notations, each DayGroup's start-and-lengths are written out as their periods:
// "월1-3,5" is "월1,2,3,5", "월1,2 화3-2" is "월1,2 화3,4". A start-and-length that whole
// periods cannot write ("화3-1.5", rows 7 to 9), or that runs past period 15, stays as
// written. Untimed cells stay as they are.
QString rewriteListFileTime(const QString& cell);

// The CellTokens of a saved list file's time text, any number of DayGroups, any white space
// between them; each DayGroup yields the cells it yields as a text of its own. Within a
// DayGroup every comma item is a period or a start-and-length. "null" for " ", "null",
// "미정", a period that is not a number or runs past period 15, or only DayGroups without a
// day of the timetable; empty when the text holds no periods at all.
QString listFileCellTokens(const QString& timeText);

} // namespace import
