/*
 * Builds the time-slot picker's filter: one bound LIKE condition on nouse4 per marked day cell,
 * joined by AND or OR and wrapped in parentheses.
 */
#include "search/time_slot_filter.h"

#include "common/cell_token.h"
#include "common/timetable_grid.h"
#include "search/query_parts.h"

namespace search {

catalog::Query timeSlotFilter(const CellIsMarked& marked, TimeSlotJoin join) {
    const QString joiner =
        join == TimeSlotJoin::All ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    catalog::Query conditions;
    // Columns are the outer loop, so the conditions go day by day and, within a day, hour by hour.
    for (int column = FirstTimetableDayColumn; column <= LastTimetableDayColumn; ++column) {
        for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
            if (!marked(row, column))
                continue;
            // The joiner goes only between conditions, never before the first one.
            if (!conditions.sql.isEmpty())
                conditions += joiner;
            conditions += QStringLiteral("nouse4 like ");
            // The token is wrapped in "*" on both sides, so it matches anywhere in the field.
            conditions += bound(u'*' + cellToken(row, column) + u'*');
        }
    }
    if (conditions.sql.isEmpty())
        return {};
    catalog::Query filter{QStringLiteral("("), {}};
    filter += conditions;
    filter += QStringLiteral(" )");
    return filter;
}

} // namespace search
