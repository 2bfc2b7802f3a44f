#pragma once

#include "common/course_list_row.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The hot-key table: up to seven timetable courses under Ctrl+1 .. Ctrl+7, and its file
// `time.ini`, which the launcher reads to type a course's number and section on a hot key.
namespace registration {

inline constexpr int MaxHotKeys = 7;
inline const QString HotKeyTableName = QStringLiteral("time.ini");

// One course under a hot key, as the table's columns 2 to 5 show it.
struct HotKeyCourse {
    QString code;    // the catalog number without the section
    QString section; // what follows the last "-" of the course number
    QString name;
    QString professor;

    bool operator==(const HotKeyCourse&) const = default;
};

// "CTRL+1" .. "CTRL+7".
QString hotKeyCaption(int row);

// The first seven catalog courses of the timetable list in its order, user blocks left
// out; none at all when `courseCount` says the timetable holds no course.
QList<HotKeyCourse> hotKeyCourses(const QList<CourseListRow>& timetableList, int courseCount);

// The file's bytes: " n " and then "code section" per course, code page 949, CR LF after
// every line. nullopt when a text has no code page 949 form.
std::optional<QByteArray> hotKeyTableBytes(const QList<HotKeyCourse>& courses);

// What the launcher needs of one line of the file.
struct HotKeyEntry {
    QString code;
    QString section;

    bool operator==(const HotKeyEntry&) const = default;
};

// Reads the file's bytes back: nullopt when they are not such a table (a count that is not
// 1 to 7, fewer lines than it says, text that is not code page 949).
std::optional<QList<HotKeyEntry>> parseHotKeyTable(const QByteArray& bytes);

// The keystrokes a hot key sends to the focused window: the course number, Tab to the
// section field, the section, Return to submit.
QString hotKeyKeystrokes(const HotKeyEntry& entry);

} // namespace registration
