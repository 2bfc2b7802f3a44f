#pragma once

#include "common/timetable_grid.h"

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

// A course's meeting times (TimeString): DayGroups separated by blanks, such as "화5-2" or
// "월1,2 수3,4". Every reader of meeting times goes through this one parser.
//
// Rows and columns are those of the timetable grid: period p covers rows 2p+1 and 2p+2; a
// start a with a length b covers rows 2a+1 to 2(a+b).

// 월 2, 화 3, 수 4, 목 5, 금 6, 토 7; nullopt for any other character.
std::optional<int> dayColumn(QChar day);
// The day letter of a column 2..7; a null QChar for any other column.
QChar dayLetter(int column);

struct DayGroup {
    QString text;             // as written, day letter included
    QChar day;                // the day letter
    int column = 0;           // 2 (월) to 7 (토)
    bool startLength = false; // written as one start and a length ("5-2"), not as a list
    // The rows in the order written: for a list, 2p+1 and 2p+2 per period in list order
    // (a period listed twice appears twice); for a start and a length, ascending.
    QList<int> rows;
};

// A stretch of consecutive rows, drawn as one block.
struct RowRun {
    int first = 0;
    int last = 0;
    friend bool operator==(const RowRun&, const RowRun&) = default;
};

struct ParsedTimeString {
    enum Kind { Timed, Untimed, Invalid };
    Kind kind = Invalid;
    QList<DayGroup> groups; // empty unless Timed
};

// True for the spellings of the untimed marker: blank or empty, and "null" in any letter case.
// All of them are one value.
bool isUntimedMarker(const QString& timeString);

// True for the texts that mean "no meeting time": the untimed marker and "미정".
bool isUntimedTimeString(const QString& timeString);

// Timetable: rows must lie on the timetable (1..28). Coded: rows past 28 (periods 14 and
// 15) are kept, as the catalog's cell lists hold them.
enum class RowLimit { Timetable, Coded };

// One DayGroup. nullopt when its first character is no day letter, when a period, start or
// length has no number, when it covers no row, or when a row falls outside 1..28 (with
// RowLimit::Timetable).
// A list item may itself be a start and a length ("5-3,8" covers the rows of 5-3 and of 8).
std::optional<DayGroup> parseDayGroup(const QString& text, RowLimit limit = RowLimit::Timetable);

// The whole TimeString, parsed before any of it is used: Invalid as soon as one DayGroup is.
// Extra blanks between DayGroups are ignored.
ParsedTimeString parseTimeString(const QString& timeString, RowLimit limit = RowLimit::Timetable);

// The runs of consecutive rows a DayGroup covers, top to bottom, each row once.
QList<RowRun> rowRuns(const DayGroup& group);

// The runs each DayGroup of a course draws, one list per DayGroup in TimeString order: its
// rowRuns without the rows that an earlier DayGroup of the same day covers, which stay with
// that DayGroup's blocks. So no two blocks of a course overlap.
QList<QList<RowRun>> separateRowRuns(const QList<DayGroup>& groups);
