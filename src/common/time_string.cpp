/*
 * Parses a time string such as "월1,2 수3-2" into day groups: a day letter, its grid column and the
 * rows its periods cover. Period p covers rows 2p + 1 and 2p + 2. A "start-length" item covers
 * rows 2 × start + 1 to 2 × (start + length). parseTimeString splits at blanks and rejects the
 * whole string if any group fails. rowRuns and separateRowRuns then merge rows into runs of
 * adjacent rows.
 */
#include "common/time_string.h"

#include "common/number_text.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace {

const QChar kDayLetters[] = {u'월', u'화', u'수', u'목', u'금', u'토'};
// Far beyond any period a catalog writes; only keeps the conversion to int sound.
constexpr int kLastCodedRow = 1000;

// A row computed from periods, rounded half to even; nullopt outside the allowed rows.
std::optional<int> toRow(double value, RowLimit limit) {
    const double row = numbertext::roundHalfToEven(value);
    const double lastRow = limit == RowLimit::Timetable ? LastTimetableRow : kLastCodedRow;
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(row >= FirstTimetableRow && row <= lastRow))
        return std::nullopt;
    return static_cast<int>(row);
}

// Appends the rows of one list item ("5" or "5-2"); false when they are not usable.
bool appendItemRows(QStringView item, QList<int>& rows, RowLimit limit) {
    const qsizetype dash = item.indexOf(u'-');
    if (dash < 0) {
        const auto period = numbertext::leadingNumber(item);
        if (!period)
            return false;
        // Period 5 gives rows 11 and 12.
        const auto upper = toRow(2 * *period + 1, limit);
        const auto lower = toRow(2 * *period + 2, limit);
        if (!upper || !lower)
            return false;
        rows << *upper << *lower;
        return true;
    }
    const auto start = numbertext::leadingNumber(item.left(dash));
    const auto length = numbertext::leadingNumber(item.mid(dash + 1));
    if (!start || !length)
        return false;
    // "5-2" gives first 11 and last 2 × 7 = 14, so rows 11 to 14. "5.5-1" gives rows 12 to 13.
    const double firstValue = numbertext::roundHalfToEven(2 * *start + 1);
    const double lastValue = numbertext::roundHalfToEven(2 * (*start + *length));
    // A zero or negative length, as in "5-0" (last 10, first 11), is rejected. The negation also
    // rejects NaN.
    if (!(lastValue >= firstValue))
        return false;
    const auto first = toRow(firstValue, limit);
    const auto last = toRow(lastValue, limit);
    if (!first || !last)
        return false;
    for (int row = *first; row <= *last; ++row)
        rows << row;
    return true;
}

} // namespace

std::optional<int> dayColumn(QChar day) {
    for (int i = 0; i < int(std::size(kDayLetters)); ++i) {
        if (kDayLetters[i] == day)
            return FirstTimetableDayColumn + i;
    }
    return std::nullopt;
}

QChar dayLetter(int column) {
    const int index = column - FirstTimetableDayColumn;
    // A column outside the six days gives a null QChar.
    if (index < 0 || index >= int(std::size(kDayLetters)))
        return {};
    return kDayLetters[index];
}

bool isUntimedMarker(const QString& timeString) {
    const QString trimmed = timeString.trimmed();
    // "null" in any letter case, or nothing but blanks, means untimed.
    return trimmed.isEmpty() || trimmed.compare(u"null", Qt::CaseInsensitive) == 0;
}

bool isUntimedTimeString(const QString& timeString) {
    return isUntimedMarker(timeString) || timeString.trimmed() == u"미정";
}

std::optional<DayGroup> parseDayGroup(const QString& text, RowLimit limit) {
    if (text.isEmpty())
        return std::nullopt;
    const auto column = dayColumn(text.front());
    if (!column)
        return std::nullopt;

    DayGroup group;
    group.text = text;
    group.day = text.front();
    group.column = *column;
    // A day letter with nothing after it leaves one empty item, which leadingNumber cannot read,
    // so the group fails.
    const QStringView periods = QStringView(text).mid(1);
    const auto items = periods.split(u',');
    // True only for a single item containing a dash, such as "3-2". "3-2,5" is false.
    group.startLength = items.size() == 1 && periods.contains(u'-');
    for (QStringView item : items) {
        if (!appendItemRows(item, group.rows, limit))
            return std::nullopt;
    }
    return group;
}

ParsedTimeString parseTimeString(const QString& timeString, RowLimit limit) {
    ParsedTimeString parsed;
    if (isUntimedTimeString(timeString)) {
        parsed.kind = ParsedTimeString::Untimed;
        return parsed;
    }
    // Runs of blanks give no empty parts. A blank-only string was already handled as untimed.
    for (const QString& part : timeString.split(u' ', Qt::SkipEmptyParts)) {
        auto group = parseDayGroup(part, limit);
        if (!group)
            return {ParsedTimeString::Invalid, {}};
        parsed.groups.append(std::move(*group));
    }
    parsed.kind = ParsedTimeString::Timed;
    return parsed;
}

QList<RowRun> rowRuns(const DayGroup& group) {
    QList<int> rows = group.rows;
    std::sort(rows.begin(), rows.end());
    // Sorted and made unique so that adjacent rows can merge. Rows 11, 12 and 14 give runs 11–12
    // and 14–14.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    QList<RowRun> runs;
    for (int row : rows) {
        if (!runs.isEmpty() && runs.back().last + 1 == row)
            runs.back().last = row;
        else
            runs.append({row, row});
    }
    return runs;
}

QList<QList<RowRun>> separateRowRuns(const QList<DayGroup>& groups) {
    QList<QList<RowRun>> runs;
    QMap<int, QSet<int>> covered; // rows by column
    for (const DayGroup& group : groups) {
        QSet<int>& taken = covered[group.column];
        DayGroup own = group;
        // Rows an earlier group already claimed in the same column are dropped from this group's
        // runs. The group's full rows are then marked as claimed.
        own.rows.removeIf([&](int row) { return taken.contains(row); });
        runs.append(rowRuns(own));
        for (int row : group.rows)
            taken.insert(row);
    }
    // One run list per group, in group order. A list may be empty when every row of its group was
    // already claimed.
    return runs;
}
