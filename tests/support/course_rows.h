#pragma once

#include "common/course_list_row.h"

#include <QString>
#include <array>

namespace testsupport {

// The cells and numbers of a course-list row that tests vary; the rest are the same in every
// row. Name only the fields a test needs (designated initialisers).
struct CourseRowFields {
    QString number = QStringLiteral("CSE2010-01");
    QString name = QStringLiteral("자료구조");
    QString professor = QStringLiteral("김교수");
    QString credits = QStringLiteral("3학점");
    QString time = {};
    QString rooms = {};
    // Cells bigo1 to bigo4.
    std::array<QString, 4> notes = {QStringLiteral("40"), QStringLiteral("12"), QStringLiteral("0"),
                                    QStringLiteral("일반")};
    QString remark = QStringLiteral("영어강의");
    std::array<qint32, CourseListRow::DataCount> data = {0x00FF8080, 40, 1, 20141};
};

// A course-list row as the lists hold it.
CourseListRow courseListRow(const CourseRowFields& fields);

} // namespace testsupport
