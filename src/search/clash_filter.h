#pragma once

#include "catalog/query.h"

#include <QString>
#include <functional>

namespace search {

// The text of a timetable cell, rows 1 to 28 and columns 2 to 7; empty when the cell is free.
using CellText = std::function<QString(int row, int column)>;

// ClashFilter: " AND (nouse4 not like ? AND ...)", one condition per taken cell, column by
// column and within a column row by row, so that no course using a taken cell is found.
// Empty when no cell is taken.
catalog::Query clashFilter(const CellText& timetableCell);

} // namespace search
