#include "search/result_row.h"

namespace search {

namespace {

// Most columns show a blank for a Null field.
QString orBlank(const QString& field) {
    return field.isNull() ? QStringLiteral(" ") : field;
}

qint32 numberOf(const QString& field) {
    bool ok = false;
    const qint32 number = field.trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

CourseListRow resultRowOf(const CourseRecord& course) {
    CourseListRow row;
    row.cells = {
        course.Num,
        orBlank(course.Name),
        orBlank(course.prof),
        orBlank(course.Year),
        orBlank(course.att),
        course.nouse1.isNull() ? QStringLiteral(" ")
                               : course.nouse1.left(1) + QStringLiteral("학점"),
        orBlank(course.fulltime),
        course.wheredong,
        course.nouse3 + QStringLiteral(" (") + course.nouse2 + u')',
        orBlank(course.bigo1),
        orBlank(course.bigo2),
        orBlank(course.bigo3),
        orBlank(course.bigo4),
        orBlank(course.bigo),
    };
    row.data[CourseListRow::JungwonData] = numberOf(course.jungwon);
    return row;
}

bool isCentredResultColumn(int column) {
    return column != 1;
}

} // namespace search
