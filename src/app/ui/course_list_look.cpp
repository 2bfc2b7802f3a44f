/*
 * Centres every course-list column except column 2, the course name, whose alignment is left as
 * the grid had it.
 */
#include "app/ui/course_list_look.h"

#include "common/course_list_row.h"
#include "platform/ui/vbalGrid.h"

namespace {
constexpr int CourseNameColumn = 2;
}

void centreColumnsButName(platform::vbalGrid& grid) {
    for (int column = 1; column <= CourseListRow::CellCount; ++column) {
        if (column != CourseNameColumn)
            grid.setColumnAlignment(column, Qt::AlignCenter);
    }
}
