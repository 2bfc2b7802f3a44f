/*
 * Picks the one colour of a preview's blocks by testing the cells of its first DayGroups against
 * the occupancy callback, stopping at the first taken cell.
 */
#include "preview/preview_colour.h"

#include "common/colours.h"
#include "common/time_string.h"

#include <algorithm>

namespace preview {
namespace {

constexpr int TestedGroups = 5;

} // namespace

quint32 ChoosePreviewColour(const QString& timeString, int groupCount,
                            const OccupancyCell& occupancy) {
    const QStringList groups = timeString.split(u' ');
    // Never tests more groups than the text holds: groupCount 7 over three blank-separated parts
    // tests 3, so the loop stays inside groups.
    const int tested = std::min({groupCount, TestedGroups, int(groups.size())});
    for (int i = 0; i < tested; ++i) {
        const auto group = parseDayGroup(groups[i]);
        if (!group)
            continue;
        for (int row : group->rows) {
            // Any non-empty cell text counts as taken, so the course's own blocks already on the
            // timetable also give the clash colour.
            if (!occupancy(row, group->column).isEmpty())
                return ClashPreviewColour;
        }
    }
    return IdleBlockColour;
}

} // namespace preview
