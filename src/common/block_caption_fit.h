#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// How a block's caption (the course name, a carriage return and the room, perhaps a
// carriage return and a memo) is laid out inside the block, on the timetable, in its
// pictures and in print alike.
struct FittedCaption {
    QFont font;
    QStringList lines; // drawn centred, one under the other
};

// The smallest font a caption shrinks to before its name is shortened.
inline constexpr double SmallestCaptionPointSize = 6.5;

// Fits a caption into `area`: every part wraps between any two characters; when the lines
// do not fit, the font shrinks a step at a time down to SmallestCaptionPointSize; when they
// still do not fit, the name is cut at its end with "…" and the room and memo lines keep a
// whole line each. With fewer lines than parts, the name shares the first line with the
// parts that get no line of their own; it keeps at least its first character, and if that
// leaves too little room, the memo's end is cut. No line is ever wider than the area.
FittedCaption fitBlockCaption(const QString& caption, const QFont& font, const QSize& area);
