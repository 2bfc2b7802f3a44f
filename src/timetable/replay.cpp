/*
 * Places loaded rows one by one through the ordinary add, collects the positions it refuses and
 * passes on any message the add gives for them.
 */
#include "timetable/replay.h"

#include "preview/selected_course.h"

namespace timetable {

ReplayResult replayTimetable(TimetableState& state, const QList<CourseListRow>& rows,
                             const AddContext& context) {
    ReplayResult replay;
    for (int position = 0; position < rows.size(); ++position) {
        const auto selection =
            preview::selectCourse(rows[position], preview::CourseList::TimetableList);
        const AddRequest request{selection.course, selection.panel.time,
                                 preview::RoomAssignment(selection.panel.rooms), true};
        const AddResult added = addCourse(state, request, context);
        if (added.added)
            continue;
        replay.refusedRows << position;
        if (added.message)
            context.tell(*added.message);
    }
    // The flag is set from refusals alone: a file placed in full leaves the timetable unmodified,
    // whatever the flag was before.
    state.timetableModified = !replay.refusedRows.isEmpty();
    return replay;
}

} // namespace timetable
