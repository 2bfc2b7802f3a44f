#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace preview {

// The text of an OccupancyGrid cell, rows 1 to 28 and columns 2 (Monday) to 7 (Saturday);
// empty when the cell is free.
using OccupancyCell = std::function<QString(int row, int column)>;

// The one colour of every block of a preview: ClashPreviewColour when any cell of the first
// five of the groupCount DayGroups of the normalised timeString is taken, whatever course
// holds it (the course itself included), else IdleBlockColour. A DayGroup that cannot be
// read tests no cell.
quint32 ChoosePreviewColour(const QString& timeString, int groupCount,
                            const OccupancyCell& occupancy);

} // namespace preview
