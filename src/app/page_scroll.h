#pragma once

#include "common/wheel_turns.h"

#include <optional>

// The page of the main window on low screens: the lists, the options and the timetable
// move up together in three positions, driven by the page scroll bar and the wheel.
namespace app {

class PageScroll {
public:
    static constexpr int LastPosition = 2;
    // Screens under this height move the page further at each position.
    static constexpr int ShortScreenHeightPx = 767;

    // Pixels the page moves per position on a screen of that height.
    static int stepFor(int screenHeightPx);

    // The position the page is shown at (not necessarily the scroll bar's).
    int pagePosition() const { return m_page; }
    bool skipNextChange() const { return m_skipNextChange; }

    // The thumb is being dragged: the page follows at once, and the change that ends the
    // drag must not move it a second time.
    void scrolled(int position);
    // The scroll bar's value changed (or a caller moves the page directly); true when the
    // page moved.
    bool changed(int position);

    // The scroll bar's next position one step up or down; nothing at the end.
    static std::optional<int> up(int barPosition);
    static std::optional<int> down(int barPosition);

    // Whether a list under the cursor takes a wheel turn of `angleDelta` for itself: only
    // while its own scroll bar (value in min..max) can still move that way.
    static bool listKeepsWheel(int value, int minimum, int maximum, int angleDelta);

    // A vertical wheel turn of `angleDelta` (positive away from the user). Small pieces add
    // up to a notch; one message moves the page at most one position. -1 up, +1 down, 0
    // nothing yet.
    int wheel(int angleDelta) { return m_wheel.add(angleDelta); }

private:
    int m_page = 0;
    bool m_skipNextChange = false;
    WheelTurns m_wheel;
};

} // namespace app
