/*
 * Builds the fixed head of course searches, strips it to give a within-results search its
 * conditions, and wraps the load-record query.
 */
#include "search/search_query.h"

#include "catalog/catalog_queries.h"

namespace search {

QString courseSearchHead() {
    return QStringLiteral("SELECT * FROM sugang WHERE");
}

catalog::Query SearchQuery::conditions() const {
    catalog::Query rest = query;
    // QString::remove drops every occurrence of the head and its trailing blank, not only the
    // leading one.
    rest.sql.remove(courseSearchHead() + u' ');
    return rest;
}

SearchQuery SearchQuery::logQuery() {
    // Flagged as neither ordered nor a course search, so it cannot be refined.
    return {catalog::logQuery(), false, false};
}

} // namespace search
