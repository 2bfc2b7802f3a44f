/*
 * Fills a course-list row's cells in column order, mixing the test's fields with fixed values for
 * the columns no test varies, and copies its data numbers unchanged.
 */
#include "course_rows.h"

namespace testsupport {

CourseListRow courseListRow(const CourseRowFields& fields) {
    CourseListRow row;
    row.cells = {fields.number,
                 fields.name,
                 fields.professor,
                 QStringLiteral("2"),
                 QStringLiteral("전공"),
                 fields.credits,
                 fields.time,
                 fields.rooms,
                 QStringLiteral("전공기초 (컴퓨터공학과)"),
                 fields.notes[0],
                 fields.notes[1],
                 fields.notes[2],
                 fields.notes[3],
                 fields.remark};
    row.data = fields.data;
    return row;
}

} // namespace testsupport
