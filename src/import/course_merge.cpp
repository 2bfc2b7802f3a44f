/*
 * Merges split course rows. Row indices are stably sorted by the rule's key, and each row then
 * either folds into the last merged row or starts a new one. Folding joins the times without
 * repeats and joins the nouse4 cells by a blank. By the rule it also appends the rooms, which a
 * last pass collapses when a list repeats one room.
 */
#include "import/course_merge.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace import {
namespace {

// A blank, "null" and "미정" all count as no time; joined with one of them, the other side is kept
// as it is.
bool isUntimedPart(const QString& part) {
    return part.trimmed().isEmpty() || part == QStringLiteral("null") ||
           part == QStringLiteral("미정");
}

// `base` joined with `more` by `separator`, leaving out what `base` already holds.
QString joinTimes(const QString& base, const QString& more, QChar separator) {
    if (isUntimedPart(more))
        return base;
    if (isUntimedPart(base))
        return more;
    const QStringList held = base.split(separator);
    QString joined = base;
    for (const QString& part : more.split(separator)) {
        if (!part.isEmpty() && !held.contains(part))
            joined += separator + part;
    }
    return joined;
}

QString joinCells(const QString& base, const QString& more) {
    // A substring test, so "A" is dropped when base is "AB", unlike joinTimes, which compares
    // whole parts.
    if (isUntimedPart(more) || base.contains(more))
        return base;
    if (isUntimedPart(base))
        return more;
    return base + QLatin1Char(' ') + more;
}

// A list of one room repeated ("R1,R1") as that room.
QString oneRoom(const QString& rooms) {
    if (!rooms.contains(QLatin1Char(',')))
        return rooms;
    const QStringList parts = rooms.split(QLatin1Char(','));
    const bool same = std::all_of(parts.begin(), parts.end(),
                                  [&](const QString& part) { return part == parts.front(); });
    return same ? parts.front() : rooms;
}

} // namespace

QString numberAndSection(const CourseRecord& row) {
    // A unit separator cannot occur in a cell, so no two pairs give one key.
    return row.Num + QChar(0x1F) + row.subnum;
}

std::vector<CourseRecord> mergeCourseRows(const std::vector<CourseRecord>& rows,
                                          const MergeRule& rule) {
    // Sorting indices with a stable sort keeps list order within each key, so the first row of a
    // run is its first in the list.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rule.key(rows[a]) < rule.key(rows[b]); });

    std::vector<CourseRecord> merged;
    for (size_t index : order) {
        const CourseRecord& row = rows[index];
        // The area must match both in value and in null-ness, so a null nouse3 and an empty one
        // stay apart.
        if (!merged.empty() && rule.key(merged.back()) == rule.key(row) &&
            merged.back().nouse3 == row.nouse3 &&
            merged.back().nouse3.isNull() == row.nouse3.isNull()) {
            CourseRecord& into = merged.back();
            into.fulltime = joinTimes(into.fulltime, row.fulltime, QLatin1Char(' '));
            into.nouse4 = joinCells(into.nouse4, row.nouse4);
            if (rule.rooms)
                into.wheredong = into.wheredong + QLatin1Char(',') + row.wheredong;
            continue;
        }
        merged.push_back(row);
    }
    if (rule.rooms) {
        for (CourseRecord& row : merged)
            row.wheredong = oneRoom(row.wheredong);
    }
    return merged;
}

} // namespace import
