#pragma once

#include "catalog/query.h"

namespace catalog {

// Every load record, in table order (the last one names the installed catalog).
Query logQuery();
// One row per distinct area, ascending; a Null area gives a row too.
Query areaListQuery();
// The rows of one course number. The number comes from files, so it is a bound value.
Query courseLookupQuery(const QString& courseNumber);

} // namespace catalog
