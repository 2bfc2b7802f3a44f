#pragma once

#include "common/course_list_row.h"
#include "common/course_record.h"

namespace search {

// The search-result row of a catalog course: the fourteen column texts, and jungwon as the
// number beside cell 2 (0 when it is Null or no number).
CourseListRow resultRowOf(const CourseRecord& course);

// Every column of a result row but the course name (column index 1) is centred.
bool isCentredResultColumn(int column);

} // namespace search
