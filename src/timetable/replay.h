#pragma once

#include "common/course_list_row.h"
#include "timetable/add_course.h"
#include "timetable/timetable_state.h"

#include <QList>

namespace timetable {

struct ReplayResult {
    // Positions in the loaded list of the rows that could not be placed, in order. The
    // timetable list leaves them out.
    QList<int> refusedRows;
};

// Puts the rows of a loaded timetable file on the timetable, one after the other, through the
// add as replayed rows: each is selected as a timetable-list row and added with its own colour
// and credits, and goes to the end of the timetable list once it is placed. A row the add
// refuses has shown why (its message, or the student's No) and is left out; the timetable then
// counts as changed, so that closing asks before the file is written again. A course listed
// twice is refused the second time, like any add of a course already on the timetable.
ReplayResult replayTimetable(TimetableState& state, const QList<CourseListRow>& rows,
                             const AddContext& context);

} // namespace timetable
