#pragma once

#include <QString>

// The text written into every timetable cell a course occupies: its number and one blank.
inline QString courseKey(const QString& num) {
    return num + u' ';
}
