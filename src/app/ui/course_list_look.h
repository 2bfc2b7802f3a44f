#pragma once

namespace platform {
class vbalGrid;
}

// The course lists centre every cell but the course name. Rows read from a file carry no
// looks, so they get them here as rows written by the program do.
void centreCellsButName(platform::vbalGrid& grid, int row);
