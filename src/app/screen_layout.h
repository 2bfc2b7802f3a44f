#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// How the main window is fitted to the screen at start. The window is drawn for a client
// area of 920 × 700 pixels; lower screens get a shorter window whose upper part scrolls.
namespace app {

enum class ScreenLayout {
    Tall,    // 964 pixels or more: the whole window fits
    Compact, // under 964: shorter, with the page scroll bar
    Short,   // under 767: shorter still
};

ScreenLayout screenLayoutFor(int screenHeightPx);

// Extra outer height for the thicker frames of newer Windows versions, by the number at
// the start of the version text: 6.1 and later 90 twips, 6.0 60, anything else (also an
// empty or unreadable version) 30.
int frameHeightOffsetTw(const QString& osVersion);

// The window's outer size is what the original design states (frame, caption and menu bar
// included); inside the program the window is its content below the menu bar. These are
// the design's allowances for the frame around the content.
inline constexpr int DesignFrameWidthPx = 8;
inline constexpr int DesignNonClientHeightPx = 44;
inline constexpr int DesignClientWidthPx = 920;
inline constexpr int PageScrollBarWidthPx = 18;
// The window cannot be made smaller than 946 × 562 outer pixels.
inline constexpr QSize MinimumContent{946 - DesignFrameWidthPx, 562 - DesignNonClientHeightPx};

struct MainWindowLayout {
    ScreenLayout kind = ScreenLayout::Tall;
    // Outer size in twips, the frame's version offset included.
    int outerWidthTw = 0;
    int outerHeightTw = 0;
    // Lists, options, timetable and status strip below the menu bar, in pixels.
    QSize content;
    // Page scroll bar at the right edge (compact and short layouts).
    bool pageScrollBar = false;
    int pageScrollBarHeight = 0;
    // The lists can be collapsed and expanded (compact and short layouts).
    bool listButtons = false;
    // Outer top-left corner: centred, 230 twips above the screen's centre.
    QPoint topLeftTw;
    QPoint topLeftPx() const;
};

MainWindowLayout mainWindowLayout(QSize screenPx, const QString& osVersion);

} // namespace app
