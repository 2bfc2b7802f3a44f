#pragma once

#include <QString>

// The texts every block of a course carries, on the timetable and in the preview alike. The
// section field of the selected course (Labelsubnum) is always one blank.
namespace preview {

// Caption: the course name, a carriage return and the room.
inline QString blockCaption(const QString& courseName, const QString& room) {
    return courseName + u'\r' + room;
}

// ToolTipText, the key by which a course's blocks are found: the number and two blanks.
inline QString blockKey(const QString& courseNumber) {
    return courseNumber + QStringLiteral("  ");
}

// Tag: the number without its "." and one blank.
inline QString blockTag(const QString& courseNumber) {
    return QString(courseNumber).remove(u'.') + u' ';
}

} // namespace preview
