/*
 * Defines the timetable grid's columns from a fixed table of keys and captions and splits the
 * given width evenly among them. It does this inside one ColumnBatch, so the grid's geometry
 * updates only once.
 */
#include "platform/ui/timetable_columns.h"

#include "common/timetable_grid.h"
#include "platform/ui/vbalGrid.h"

#include <array>
#include <utility>

namespace {

// The label column, then the days.
const std::array<std::pair<const char*, const char*>, TimetableLabelColumn + TimetableDayCount>
    Columns{{
        {"kyoshi", "교시"},
        {"mon", "월요일"},
        {"tue", "화요일"},
        {"wed", "수요일"},
        {"thu", "목요일"},
        {"fri", "금요일"},
        {"sat", "토요일"},
    }};

} // namespace

void defineTimetableColumns(platform::vbalGrid* grid, int width) {
    // With the seven listed columns, a width of 700 gives each column 100 pixels, and the first
    // column gets 80.
    const float dayWidth = float(width) / float(Columns.size());
    const platform::vbalGrid::ColumnBatch batch(*grid);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        grid->defineColumn(
            QString::fromLatin1(Columns.at(i).first), QString::fromUtf8(Columns.at(i).second),
            qRound(i == 0 ? dayWidth - 20.0f : dayWidth), Qt::AlignCenter, true, true);
    }
    // columnIndex counts from 1, so the first column listed becomes key column 1.
    grid->setKeyColumn(grid->columnIndex(QStringLiteral("kyoshi")));
}
