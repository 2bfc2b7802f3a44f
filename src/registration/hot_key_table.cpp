#include "registration/hot_key_table.h"

#include "common/cp949.h"

namespace registration {
namespace {

const QString UserBlockPrefix = QStringLiteral("99.999");

HotKeyCourse courseOf(const CourseListRow& row) {
    const QString& number = row.cells[0];
    const qsizetype dash = number.lastIndexOf(QLatin1Char('-'));
    HotKeyCourse course;
    course.code = dash < 0 ? number : number.left(dash);
    course.section = dash < 0 ? QString() : number.mid(dash + 1);
    course.name = row.cells[1];
    course.professor = row.cells[2];
    return course;
}

} // namespace

QString hotKeyCaption(int row) {
    return QStringLiteral("CTRL+%1").arg(row);
}

QList<HotKeyCourse> hotKeyCourses(const QList<CourseListRow>& timetableList, int courseCount) {
    QList<HotKeyCourse> courses;
    if (courseCount <= 0)
        return courses;
    for (const CourseListRow& row : timetableList) {
        if (row.cells[0].startsWith(UserBlockPrefix))
            continue;
        courses.append(courseOf(row));
        if (courses.size() == MaxHotKeys)
            break;
    }
    return courses;
}

std::optional<QByteArray> hotKeyTableBytes(const QList<HotKeyCourse>& courses) {
    QString text = QStringLiteral(" %1 \r\n").arg(courses.size());
    for (const HotKeyCourse& course : courses)
        text += course.code + QLatin1Char(' ') + course.section + QStringLiteral("\r\n");
    return cp949::encode(text);
}

std::optional<QList<HotKeyEntry>> parseHotKeyTable(const QByteArray& bytes) {
    const std::optional<QString> text = cp949::decode(bytes);
    if (!text)
        return std::nullopt;
    QStringList lines = text->split(QStringLiteral("\r\n"));
    bool number = false;
    const int count = lines.value(0).trimmed().toInt(&number);
    if (!number || count < 1 || count > MaxHotKeys || lines.size() < count + 1)
        return std::nullopt;
    QList<HotKeyEntry> entries;
    for (int i = 1; i <= count; ++i) {
        const QString& line = lines.at(i);
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            return std::nullopt;
        entries.append({line.left(blank), line.mid(blank + 1)});
    }
    return entries;
}

QString hotKeyKeystrokes(const HotKeyEntry& entry) {
    return entry.code + QLatin1Char('\t') + entry.section + QLatin1Char('\n');
}

} // namespace registration
