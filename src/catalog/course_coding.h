#pragma once

#include "common/course_record.h"

namespace catalog {

// A course row in the text coding the catalog stores and every reader relies on: blanks
// removed from the fields that are keys or codes (all of them from the name), every "'"
// replaced by "`", an empty field stored as " ", `nouse4` built from `fulltime` ("null"
// for a course without meeting times), and the fixed values of `subnum`, `jungwon`,
// `dongzone` and `bigo5`.
CourseRecord storedCourse(const CourseRecord& source);

} // namespace catalog
