#pragma once

#include "catalog/catalog.h"
#include "catalog/recordset.h"
#include "search/course_search_query.h"
#include "search/search_query.h"

#include <optional>

namespace search {

// The rows a search found, ready for a ResultFill.
struct SearchRows {
    // What LastQuery holds afterwards: the query that ran last, the retry when it ran.
    SearchQuery lastQuery;
    // Open on the first row; nullopt when nothing was found (the previous results stay).
    std::optional<catalog::Recordset> rows;
};

// Runs the search's query and, when it finds nothing, its retry. Throws DatabaseError.
SearchRows openSearchRows(const catalog::Catalog& db, const CourseSearch& search);

// The number of rows the query gives, for the progress bar of its fill. Counted without the
// ordering, which would make the engine sort every row once more. Throws DatabaseError.
qint64 countSearchRows(const catalog::Catalog& db, const SearchQuery& query);

} // namespace search
