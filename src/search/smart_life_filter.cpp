#include "search/smart_life_filter.h"

#include "common/timetable_grid.h"
#include "search/query_parts.h"

namespace search {

namespace {

bool ticked(const SmartLifeBoxes& boxes, int check) {
    return boxes[check - 1];
}

void addNotLike(catalog::Query& filter, const QString& pattern) {
    filter += QStringLiteral(" AND nouse4 not like ");
    filter += bound(pattern);
}

// Leaves out every course with a cell in one of the rows.
void addRows(catalog::Query& filter, int first, int last) {
    for (int row = first; row <= last; ++row)
        addNotLike(filter, QStringLiteral("*(%1,*").arg(row));
}

void addCategory(catalog::Query& filter, const QString& category) {
    filter += QStringLiteral(" AND bigo4 <> ");
    filter += bound(category);
}

} // namespace

catalog::Query smartLifeFilter(const SmartLifeBoxes& boxes) {
    catalog::Query filter;

    // Check1 to Check6: Monday to Saturday, columns 2 to 7.
    for (int check = 1; check <= 6; ++check) {
        if (ticked(boxes, check))
            addNotLike(filter, QStringLiteral("*,%1)*").arg(check + 1));
    }

    if (ticked(boxes, 7))
        addRows(filter, 1, 6); // before 11:00
    if (ticked(boxes, 8))
        addRows(filter, 17, LastTimetableRow); // from 16:00
    if (ticked(boxes, 9))
        addRows(filter, 9, 10); // 12:00 to 13:00
    if (ticked(boxes, 10))
        addRows(filter, 11, 12); // 13:00 to 14:00

    // The credit boxes in their on-screen order: 1, 2, 3, then 4 and more.
    catalog::Query credits;
    const auto addCredit = [&credits](int digit) {
        credits += QStringLiteral(" left(nouse1,1) = ");
        credits += bound(QString::number(digit));
        credits += QStringLiteral(" OR");
    };
    if (ticked(boxes, 14))
        addCredit(1);
    if (ticked(boxes, 13))
        addCredit(2);
    if (ticked(boxes, 15))
        addCredit(3);
    if (ticked(boxes, 16)) {
        for (int digit = 4; digit <= 9; ++digit)
            addCredit(digit);
    }
    if (!credits.sql.isEmpty()) {
        credits.sql.chop(2); // the last "OR"; the blank before it stays
        filter += QStringLiteral(" AND (");
        filter += credits;
        filter += QStringLiteral(")");
    }

    if (ticked(boxes, 11))
        addCategory(filter, QStringLiteral("공학"));
    if (ticked(boxes, 12))
        addCategory(filter, QStringLiteral("비공학"));
    return filter;
}

} // namespace search
