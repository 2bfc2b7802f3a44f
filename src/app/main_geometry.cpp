#include "app/main_geometry.h"

namespace {

// The design rectangles, before the layout gives the lists 200 pixels more.
constexpr int DesignTabWidth = 680;
constexpr int DesignTabHeight = 113;
constexpr int DesignListHeight = 89;
constexpr int DesignTimetableTop = 112;
constexpr int ListGrowth = 200;
constexpr int DesignOptionsLeft = 688;
constexpr int DesignProgressLeft = 792;
constexpr int DesignScrollBarLeft = 904;
constexpr int PagedScrollBarLeft = 920;
constexpr int ScrollBarWidth = 17;

} // namespace

MainGeometry MainGeometry::afterLayout(const app::MainWindowLayout& layout, QSize windowSize) {
    MainGeometry g;
    g.m_tab = QRect(0, 0, DesignTabWidth, DesignTabHeight + ListGrowth);
    g.m_listWidth = DesignTabWidth;
    g.m_listHeight = DesignListHeight + ListGrowth;
    g.m_backboxTop = DesignTimetableTop + ListGrowth;
    g.m_optionsLeft = DesignOptionsLeft;
    g.m_progressLeft = DesignProgressLeft;
    g.m_scrollBar = QRect(layout.pageScrollBar ? PagedScrollBarLeft : DesignScrollBarLeft, 0,
                          ScrollBarWidth, layout.pageScrollBarHeight);
    g.m_listButtons = layout.listButtons;
    g.m_last = windowSize;
    g.m_gridHeight = g.m_listHeight;
    g.m_tabHeight = g.m_tab.height();
    g.m_scrollBaseHeight = windowSize.height();
    g.m_scrollBaseTop = g.m_backboxTop;
    return g;
}

void MainGeometry::resize(QSize windowSize) {
    const int dx = windowSize.width() - m_last.width();
    const int dy = windowSize.height() - m_last.height();
    const bool expanded = m_listButtons && !m_collapsed;
    const bool collapsed = m_listButtons && m_collapsed;

    m_optionsLeft += dx;
    m_progressLeft += dx;
    m_tab.setWidth(m_tab.width() + dx);
    m_backboxTop += dy;
    m_tabHeight += dy;
    // Neither the tab nor the lists ever take a negative height; the moves still happen.
    if (m_tab.height() + dy >= 0) {
        m_tab.setHeight(m_tab.height() + dy);
        if (expanded && m_tabHeight > 0)
            m_tab.setHeight(m_tabHeight);
        if (collapsed && m_tabHeight > 0)
            m_tab.setHeight((m_tabHeight + TabStripHeight) / 2);
    }
    m_listWidth += dx;
    m_gridHeight += dy;
    if (m_listHeight + dy >= 0) {
        m_listHeight += dy;
        if (expanded && m_gridHeight > 0)
            m_listHeight = m_gridHeight;
        if (collapsed && m_gridHeight > 0) {
            m_listHeight = m_gridHeight / 2;
            // Two pixels above the lower edge of the collapsed lists.
            m_backboxTop = TabStripHeight + m_listHeight - 2;
        }
        m_scrollBar.setHeight(m_scrollBar.height() + dy);
    }
    m_scrollBar.moveLeft(m_scrollBar.left() + dx);
    m_last = windowSize;
}

void MainGeometry::collapseLists() {
    if (!m_listButtons || m_collapsed)
        return;
    m_collapsed = true;
    // The tab strip keeps its height and the list area halves; the timetable moves up by
    // what the lists lost.
    m_tab.setHeight((m_tab.height() + TabStripHeight) / 2);
    const int lost = m_listHeight - m_listHeight / 2;
    m_listHeight /= 2;
    m_backboxTop -= lost;
}

void MainGeometry::expandLists() {
    if (!m_listButtons || !m_collapsed)
        return;
    m_collapsed = false;
    // Back to the expanded heights kept meanwhile, so a collapse and an expand restore
    // every height and top exactly, also for odd heights.
    const int listHeight = m_gridHeight > 0 ? m_gridHeight : 2 * m_listHeight;
    const int tabHeight = m_tabHeight > 0 ? m_tabHeight : 2 * m_tab.height() - TabStripHeight;
    m_backboxTop += listHeight - m_listHeight;
    m_listHeight = listHeight;
    m_tab.setHeight(tabHeight);
}
