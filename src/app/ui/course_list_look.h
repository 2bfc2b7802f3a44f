#pragma once

namespace platform {
class vbalGrid;
}

// The course lists centre every column but the course name. The alignment belongs to the
// column, so rows written by the program and rows read from a file look alike at no cost
// per row.
void centreColumnsButName(platform::vbalGrid& grid);
