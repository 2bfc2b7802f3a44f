#pragma once

#include "catalog/query.h"

#include <array>

namespace search {

// The sixteen boxes of the DIRAD OZAV dialog; entry k - 1 is box Check k.
using SmartLifeBoxes = std::array<bool, 16>;

// SmartLifeFilter: the conditions of the ticked boxes in this order: the days to keep free,
// the hours to keep free, the group of credit values wanted, the categories left out. Every
// condition begins with " AND"; the filter is empty when no box is ticked.
catalog::Query smartLifeFilter(const SmartLifeBoxes& boxes);

} // namespace search
