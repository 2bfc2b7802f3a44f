#pragma once

#include "common/course_list_row.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The timetable list as plain text: a header naming columns 1 to 9, then one line per entry
// with its nine cells joined by " / ".
namespace textlist {

inline const QString Header =
    QStringLiteral("학수번호 / 교과목명 / 교수명 / 학년 / 이수 / 학점 / 강의시간 / 강의실 / 영역");

// The header, an empty line, then per row an empty line and the row; every line ends in
// CR LF.
QString fileText(const QList<CourseListRow>& rows);
// The same lines for the clipboard: no line break after the last row.
QString clipboardText(const QList<CourseListRow>& rows);

// The first character (a whole code point) of `text` that code page 949 cannot carry;
// nullopt when it carries them all.
std::optional<QString> firstCharacterWithoutCp949(const QString& text);

} // namespace textlist
