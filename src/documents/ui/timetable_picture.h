#pragma once

#include <QImage>
#include <QList>

class QWidget;

// The timetable as a picture: the surface's column headers, 28 rows and course blocks, drawn
// from the widgets themselves (not read from the screen), so the picture is the same in every
// layout, whatever covers the window or however it is scrolled.
namespace timetablepicture {

// The picture's place on the timetable surface: from pixel column 1 and row 2, 658 × 551.
inline constexpr int Left = 1;
inline constexpr int Top = 2;
inline constexpr int Width = 658;
inline constexpr int Height = 551;

// Renders `surface` without the widgets in `leftOut` (the preview blocks, the list buttons
// at its right edge); those are hidden only while it draws.
QImage render(QWidget& surface, const QList<QWidget*>& leftOut);

} // namespace timetablepicture
