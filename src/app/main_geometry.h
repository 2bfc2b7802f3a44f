#pragma once

#include "app/screen_layout.h"

#include <QRect>
#include <QSize>

// The parts of the main window that follow its size, in pixels: the list tabs and their
// three lists take the extra width and height, the timetable surface moves down by the
// extra height, and the right-hand column, the page scroll bar and the progress bar keep
// their distance from the right edge. In the paged layouts the lists can be collapsed to
// half their height and expanded again.
class MainGeometry {
public:
    static constexpr int TabStripHeight = 24;

    // The geometry right after the start-up layout, for a window of `windowSize`.
    static MainGeometry afterLayout(const app::MainWindowLayout& layout, QSize windowSize);

    // The window now has `windowSize` (not minimised).
    void resize(QSize windowSize);
    // Only while the list buttons are offered; each does nothing in the wrong state.
    void collapseLists();
    void expandLists();

    QRect tab() const { return m_tab; }
    // The three lists inside the tab, below its strip.
    QRect lists() const { return {0, TabStripHeight, m_listWidth, m_listHeight}; }
    int backboxTop() const { return m_backboxTop; }
    int optionsLeft() const { return m_optionsLeft; }
    int progressLeft() const { return m_progressLeft; }
    QRect pageScrollBar() const { return m_scrollBar; }
    bool listButtons() const { return m_listButtons; }
    bool listsCollapsed() const { return m_collapsed; }

    // The expanded heights of the lists and of the tab, kept while the lists are collapsed.
    int gridHeight() const { return m_gridHeight; }
    int tabHeight() const { return m_tabHeight; }
    // Window height and timetable top when the layout ended; the page scrolling starts
    // from them.
    int scrollBaseHeight() const { return m_scrollBaseHeight; }
    int scrollBaseTop() const { return m_scrollBaseTop; }

private:
    QRect m_tab;
    int m_listWidth = 0;
    int m_listHeight = 0;
    int m_backboxTop = 0;
    int m_optionsLeft = 0;
    int m_progressLeft = 0;
    QRect m_scrollBar;
    bool m_listButtons = false;
    bool m_collapsed = false;

    QSize m_last;
    int m_gridHeight = 0;
    int m_tabHeight = 0;
    int m_scrollBaseHeight = 0;
    int m_scrollBaseTop = 0;
};
