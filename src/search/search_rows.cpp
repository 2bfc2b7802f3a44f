#include "search/search_rows.h"

namespace search {

SearchRows openSearchRows(const catalog::Catalog& db, const CourseSearch& search) {
    SearchRows found{search.query, db.run(search.query.query)};
    if (found.rows->isEmpty() && search.retry) {
        found.lastQuery = *search.retry;
        found.rows = db.run(search.retry->query);
    }
    if (found.rows->isEmpty())
        found.rows.reset();
    return found;
}

} // namespace search
