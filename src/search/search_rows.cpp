/*
 * Runs a course search's query, falling back to its retry when the first finds nothing. It also
 * counts a query's rows for the progress bar, with the trailing ordering taken off.
 */
#include "search/search_rows.h"

namespace search {

SearchRows openSearchRows(const catalog::Catalog& db, const CourseSearch& search) {
    SearchRows found{search.query, db.run(search.query.query)};
    // The retry runs only after the first query gave no rows; lastQuery then names the retry, so
    // LastQuery records what ran last.
    if (found.rows->isEmpty() && search.retry) {
        found.lastQuery = *search.retry;
        found.rows = db.run(search.retry->query);
    }
    // Reset, so callers test for rows through the optional alone.
    if (found.rows->isEmpty())
        found.rows.reset();
    return found;
}

qint64 countSearchRows(const catalog::Catalog& db, const SearchQuery& query) {
    static const QString ordering = QStringLiteral(" order by num");
    catalog::Query counted = query.query;
    // Chopped only when the flag is set and the text really ends with the clause; for example "...
    // WHERE x order by num" loses its last 13 characters.
    if (query.ordered && counted.sql.endsWith(ordering))
        counted.sql.chop(ordering.size());
    return db.count(counted);
}

} // namespace search
