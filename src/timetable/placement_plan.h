#pragma once

#include "common/time_string.h"
#include "timetable/occupancy_grid.h"

#include <QList>

namespace timetable {

// One course block to draw: a run of rows in the day column of DayGroup `group`.
struct PlannedBlock {
    int group = 0; // position of its DayGroup in the TimeString, from 0
    int column = 0;
    RowRun run;

    friend bool operator==(const PlannedBlock&, const PlannedBlock&) = default;
};

// Grid alignment codes of a restyled cell.
constexpr int CentredAlignment = 1;
constexpr int CentredSingleLineAlignment = 37;

// A cell under a block written once more with white text, as the grid shows the first
// period of every DayGroup.
struct StyledCell {
    int row = 0;
    int column = 0;
    int alignment = CentredAlignment;

    friend bool operator==(const StyledCell&, const StyledCell&) = default;
};

struct PlacementPlan {
    QList<PlannedBlock> blocks;    // in drawing order
    QList<StyledCell> styledCells; // in writing order
};

// How a timed course goes on the timetable, DayGroup after DayGroup in TimeString order.
// A DayGroup draws one block per run of consecutive rows among its own rows, top to bottom;
// rows that an earlier DayGroup of the course already covers on that day are left to that
// DayGroup's blocks, so no two blocks overlap. The restyled cells are the first listed period
// of each DayGroup, or the first two rows of a start and a length that lie inside it.
PlacementPlan planPlacement(const QList<DayGroup>& groups);

// True when any cell the DayGroups cover is taken. Every DayGroup is tested before any cell
// is written, so DayGroups of one course never clash with each other.
bool clashes(const OccupancyGrid& occupancy, const QList<DayGroup>& groups);

} // namespace timetable
