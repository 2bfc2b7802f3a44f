#include "timetable/placement_plan.h"

namespace timetable {
namespace {

// A three-day course's first DayGroup, given as a start and a length, is restyled as a single
// centred line; every other restyle is plainly centred. Both lie under the block.
int restyleAlignment(int groupCount, int position, const DayGroup& group) {
    return groupCount == 3 && position == 0 && group.startLength ? CentredSingleLineAlignment
                                                                 : CentredAlignment;
}

} // namespace

PlacementPlan planPlacement(const QList<DayGroup>& groups) {
    PlacementPlan plan;
    const QList<QList<RowRun>> runs = separateRowRuns(groups);
    for (int position = 0; position < groups.size(); ++position) {
        const DayGroup& group = groups[position];
        for (const RowRun& run : runs[position])
            plan.blocks.append({position, group.column, run});

        const int alignment = restyleAlignment(int(groups.size()), position, group);
        const int first = group.rows.front();
        plan.styledCells.append({first, group.column, alignment});
        if (group.rows.size() > 1 && group.rows[1] == first + 1)
            plan.styledCells.append({first + 1, group.column, alignment});
    }
    return plan;
}

bool clashes(const OccupancyGrid& occupancy, const QList<DayGroup>& groups) {
    for (const DayGroup& group : groups) {
        for (int row : group.rows) {
            if (!occupancy.isFree(row, group.column))
                return true;
        }
    }
    return false;
}

} // namespace timetable
