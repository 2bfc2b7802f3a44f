#pragma once

class QPainter;

// The empty weekly grid under the cells of the printable page: a header row with "교시" and
// the day names, a label column with the 28 half-hour rows, grey one-pixel rules. Colour
// pictures have light green header and label cells, black-and-white ones light grey.
namespace printpage {

constexpr int GridLeft = 48;
constexpr int GridTop = 64;
constexpr int GridWidth = 701;
constexpr int GridHeight = 871;

// Paints the grid at (0, 0): six days (Monday to Saturday, 100-pixel columns) or five
// (Monday to Friday, 120 pixels).
void paintGrid(QPainter& painter, bool colour, bool fiveDays);

} // namespace printpage
