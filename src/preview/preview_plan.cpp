/*
 * Turns a PreviewRequest into the PreviewBlocks to show: groupsToDraw parses the DayGroups the
 * policy picks, separateRowRuns splits them into runs of rows, and each run becomes one block
 * taking the next room from a RoomAssignment. Any failure gives nullopt, never a partial plan.
 */
#include "preview/preview_plan.h"

#include "common/time_string.h"
#include "common/timetable_geometry.h"
#include "preview/block_texts.h"

namespace preview {
namespace {

std::optional<QList<DayGroup>> groupsToDraw(const PreviewRequest& request) {
    // WholeText ignores groupCount and parses the whole time string as one DayGroup.
    if (request.policy.source == GroupSource::WholeText) {
        auto group = parseDayGroup(request.timeString);
        if (!group)
            return std::nullopt;
        return QList<DayGroup>{*group};
    }
    const QStringList parts = request.timeString.split(u' ');
    // A groupCount of 0, or fewer parts than counted, cannot be drawn; parts past groupCount are
    // ignored.
    if (request.groupCount < 1 || parts.size() < request.groupCount)
        return std::nullopt;
    QList<DayGroup> groups;
    for (int i = 0; i < request.groupCount; ++i) {
        auto group = parseDayGroup(parts[i]);
        // One unreadable group fails the whole preview instead of drawing the others.
        if (!group)
            return std::nullopt;
        groups.append(std::move(*group));
    }
    return groups;
}

} // namespace

std::optional<PreviewPlan> planPreview(const PreviewRequest& request) {
    const auto groups = groupsToDraw(request);
    if (!groups)
        return std::nullopt;

    PreviewPlan plan{{}, RoomAssignment(request.roomText)};
    // runs[position] holds the runs of groups[position], so both lists are walked by the same
    // position.
    const QList<QList<RowRun>> runs = separateRowRuns(*groups);
    for (qsizetype position = 0; position < groups->size(); ++position) {
        const DayGroup& group = groups->at(position);
        for (const RowRun& run : runs[position]) {
            // The index follows from the blocks already appended: the first is 66, the fifteenth
            // 80, and a sixteenth would be 81 and fails the plan.
            const int index = plan.previewCursor() + 1;
            if (index > LastPreviewBlock)
                return std::nullopt;
            const auto room = plan.rooms.nextBlockRoom();
            // When the room list was just lengthened, the block appended before shows another
            // room, so its caption is rebuilt before the new block goes in.
            if (room.recaptionPrevious && !plan.blocks.isEmpty())
                plan.blocks.back().caption =
                    blockCaption(request.courseName, *room.recaptionPrevious);
            plan.blocks.append(
                {index, TimetableGeometry::blockRect(group.column, run.first, run.last),
                 blockCaption(request.courseName, room.room), blockKey(request.courseNumber),
                 blockTag(request.courseNumber), request.colour});
        }
    }
    return plan;
}

} // namespace preview
