#pragma once

namespace platform {
class vbalGrid;
}

// Defines the seven columns of a timetable grid (the period column, then Monday to Saturday)
// sharing this width, the period column 20 pixels narrower; the period column is the key.
void defineTimetableColumns(platform::vbalGrid* grid, int width);
