#pragma once

#include "catalog/query.h"

#include <functional>

namespace search {

// Whether the time-slot picker's cell is marked. Rows 1 to 28 are the half hours from 08:00,
// columns 2 to 7 Monday to Saturday; column 1 holds the row labels and is never asked.
using CellIsMarked = std::function<bool(int row, int column)>;

enum class TimeSlotJoin {
    All, // courses meeting in every marked cell
    Any, // courses meeting in any marked cell
};

// TimeSlotFilter: "(nouse4 like ? AND nouse4 like ? )" (OR for Any), one condition per
// marked cell, column by column and within a column row by row. Empty when no day cell is
// marked; only a non-empty filter is a usable time-slot option.
catalog::Query timeSlotFilter(const CellIsMarked& marked, TimeSlotJoin join);

} // namespace search
