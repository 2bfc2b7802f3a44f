#pragma once

#include "common/course_list_row.h"
#include "timetable/timetable_state.h"

#include <QString>

namespace documentstest {

// A course block shown over the timetable in the day column (2 Monday .. 7 Saturday) from
// the first to the last row, as placement draws it.
timetable::CourseBlock shownBlock(int column, int firstRow, int lastRow, const QString& caption,
                                  const QString& number, quint32 colour = 0x00FF8000);

// A timetable of three courses and one user block:
// block 1 자료구조 (CSE2010-01, 김교수) Monday rows 3-5, block 2 its Wednesday rows 3-5,
// block 3 김교수특강 (HUM1001-01, professor 김교수, a name beginning with the professor's)
// Tuesday rows 7-8 with a memo, block 4 a user block "동아리" Friday rows 1-28.
timetable::TimetableState sampleTimetable();

} // namespace documentstest
