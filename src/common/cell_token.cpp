/*
 * Turns timetable cells into the text tokens stored for a course, one token per cell, and joins
 * the tokens for all cells of a time string.
 */
#include "common/cell_token.h"

#include "common/time_string.h"

QString cellToken(int row, int column) {
    return u'(' + QString::number(row) + u',' + QString::number(column) + u')';
}

QString cellListOf(const QString& timeString) {
    // Parsed with the coded row limit; any result other than Timed gives the literal "null". Every
    // row of a group takes that group's column.
    const ParsedTimeString parsed = parseTimeString(timeString, RowLimit::Coded);
    if (parsed.kind != ParsedTimeString::Timed)
        return QStringLiteral("null");
    QString cells;
    for (const DayGroup& group : parsed.groups) {
        for (int row : group.rows)
            cells += cellToken(row, group.column);
    }
    return cells;
}
