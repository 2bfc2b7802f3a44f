#pragma once

#include <QStringList>
#include <optional>

namespace catalog {

class Catalog;

// The distinct areas of the catalog's courses, ascending, without Null. nullopt when the
// query gives no row at all (a catalog without courses). Throws DatabaseError.
std::optional<QStringList> readAreaList(const Catalog& db);

} // namespace catalog
