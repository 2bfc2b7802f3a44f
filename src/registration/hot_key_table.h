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
// out; none at all when `courseCount` says the timetable holds no course. Control characters
// are left out of the course number and blanks out of the section, so that the file gives
// back what the table shows.
QList<HotKeyCourse> hotKeyCourses(const QList<CourseListRow>& timetableList, int courseCount);

// The file's bytes: " n " and then "code section" per course, code page 949, CR LF after
// every line. nullopt when a text has no code page 949 form, or a field would not read back
// as it is (a control character anywhere, a blank in the section).
std::optional<QByteArray> hotKeyTableBytes(const QList<HotKeyCourse>& courses);

// What the launcher needs of one line of the file.
struct HotKeyEntry {
    QString code;
    QString section;

    bool operator==(const HotKeyEntry&) const = default;
};

// Reads the file's bytes back, each line split at its last blank: nullopt when they are not
// such a table (a count line other than 1 to 7 between blanks, fewer lines than it says, a
// line without a blank, any line with a control character, text that is not code page 949).
// A blank is U+0020 only.
std::optional<QList<HotKeyEntry>> parseHotKeyTable(const QByteArray& bytes);

// The keystrokes a hot key sends to the focused window: the course number, Tab to the
// section field, the section, Return to submit.
QString hotKeyKeystrokes(const HotKeyEntry& entry);

} // namespace registration
