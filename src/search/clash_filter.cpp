/*
 * Builds one "nouse4 not like" condition for each taken cell, with the cell's token between stars
 * bound as a parameter, joined by " AND " and wrapped as " AND (...)". Two taken cells give " AND
 * (nouse4 not like ? AND nouse4 not like ?)".
 */
#include "search/clash_filter.h"

#include "common/cell_token.h"
#include "common/timetable_grid.h"
#include "search/query_parts.h"

namespace search {

catalog::Query clashFilter(const CellText& timetableCell) {
    catalog::Query conditions;
    // Columns form the outer loop, so the conditions come column by column and, within a column,
    // row by row.
    for (int column = FirstTimetableDayColumn; column <= LastTimetableDayColumn; ++column) {
        for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
            if (timetableCell(row, column).isEmpty())
                continue;
            if (!conditions.sql.isEmpty())
                conditions += QStringLiteral(" AND ");
            conditions += QStringLiteral("nouse4 not like ");
            conditions += bound(u'*' + cellToken(row, column) + u'*');
        }
    }
    // With no taken cell, an empty query is returned instead of " AND ()".
    if (conditions.sql.isEmpty())
        return {};
    catalog::Query filter{QStringLiteral(" AND ("), {}};
    filter += conditions;
    filter += QStringLiteral(")");
    return filter;
}

} // namespace search
