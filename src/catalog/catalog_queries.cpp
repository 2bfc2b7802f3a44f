/*
 * Builds the fixed queries readers run against the catalog; only the course lookup carries a
 * parameter, bound to its placeholder.
 */
#include "catalog/catalog_queries.h"

namespace catalog {

Query logQuery() {
    return {QStringLiteral("SELECT * FROM log"), {}};
}

Query areaListQuery() {
    return {QStringLiteral("SELECT nouse3 FROM sugang GROUP BY nouse3"), {}};
}

Query courseLookupQuery(const QString& courseNumber) {
    return {QStringLiteral("SELECT * FROM sugang WHERE num = ?"), {courseNumber}};
}

} // namespace catalog
