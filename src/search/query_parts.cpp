/*
 * Builds query pieces in which each value is bound to a "?" placeholder rather than written into
 * the query text.
 */
#include "search/query_parts.h"

namespace search {

catalog::Query bound(const QString& value) {
    return {QStringLiteral("?"), {value}};
}

catalog::Query fieldLike(const QString& field, const QString& pattern) {
    catalog::Query condition{field + QStringLiteral(" LIKE "), {}};
    condition += bound(pattern);
    return condition;
}

} // namespace search
