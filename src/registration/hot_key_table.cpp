#include "registration/hot_key_table.h"

#include "common/cp949.h"

#include <algorithm>

namespace registration {
namespace {

const QString UserBlockPrefix = QStringLiteral("99.999");

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

bool hasControl(const QString& text) {
    return std::any_of(text.begin(), text.end(), isControl);
}

// The file's one blank, the character its lines are split at; no other kind of space is one.
constexpr QChar Blank = u' ';

// No line of the file may hold a control character: the launcher would type it.
bool readable(const QString& line) {
    return !hasControl(line);
}

QStringView withoutBlanksAround(QStringView text) {
    while (text.startsWith(Blank))
        text = text.mid(1);
    while (text.endsWith(Blank))
        text.chop(1);
    return text;
}

// A line of the file is the code, one blank and the section, and is split at its last blank:
// the code may hold blanks, the section may not, and neither may hold a line break or any
// other control character (which the launcher would type, too).
bool fitsTheFile(const HotKeyCourse& course) {
    return !hasControl(course.code) && !hasControl(course.section) &&
           !course.section.contains(Blank);
}

HotKeyCourse courseOf(const CourseListRow& row) {
    QString number = row.cells[0];
    number.removeIf(isControl);
    const qsizetype dash = number.lastIndexOf(QLatin1Char('-'));
    HotKeyCourse course;
    course.code = dash < 0 ? number : number.left(dash);
    course.section = dash < 0 ? QString() : number.mid(dash + 1);
    course.section.remove(Blank);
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
    for (const HotKeyCourse& course : courses) {
        if (!fitsTheFile(course))
            return std::nullopt;
        text += course.code + Blank + course.section + QStringLiteral("\r\n");
    }
    return cp949::encode(text);
}

std::optional<QList<HotKeyEntry>> parseHotKeyTable(const QByteArray& bytes) {
    const std::optional<QString> text = cp949::decode(bytes);
    if (!text)
        return std::nullopt;
    QStringList lines = text->split(QStringLiteral("\r\n"));
    // Only digits between the file's blanks: the number reader would stop quietly at a NUL,
    // and trimming would pass control characters and other kinds of space.
    const QString& countLine = lines.value(0);
    if (!readable(countLine))
        return std::nullopt;
    const QStringView countText = withoutBlanksAround(countLine);
    if (countText.isEmpty() || !std::all_of(countText.begin(), countText.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int count = countText.toInt();
    if (count < 1 || count > MaxHotKeys || lines.size() < count + 1)
        return std::nullopt;
    QList<HotKeyEntry> entries;
    for (int i = 1; i <= count; ++i) {
        const QString& line = lines.at(i);
        const qsizetype blank = line.lastIndexOf(Blank);
        if (blank < 0 || !readable(line))
            return std::nullopt;
        entries.append({line.left(blank), line.mid(blank + 1)});
    }
    return entries;
}

QString hotKeyKeystrokes(const HotKeyEntry& entry) {
    return entry.code + QLatin1Char('\t') + entry.section + QLatin1Char('\n');
}

} // namespace registration
