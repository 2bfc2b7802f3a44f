#pragma once

#include "catalog/query.h"

#include <QString>

namespace search {

// A "?" that takes the value: how every value enters a search's query.
catalog::Query bound(const QString& value);

// "field LIKE ?" with the pattern bound, as the searches write their LIKE conditions.
catalog::Query fieldLike(const QString& field, const QString& pattern);

} // namespace search
