#pragma once

#include "app/main_geometry.h"
#include "app/screen_layout.h"

#include <QObject>
#include <QRect>
#include <QString>

class CourseListsView;
class DetailPanelView;
class PageScroller;
class SearchPanelView;
class StatusStrip;
class TimetableView;
class QFrame;
class QGroupBox;
class QMainWindow;
class QScrollBar;
class QWidget;

// The main window's panes laid out for the screen: the layout chosen once at start-up, the
// places that follow the window's size, the collapsed or expanded lists and, on low screens,
// the page scroll bar and the wheel moving the page. Positions are pixels of the window's
// content (the area below the menu bar).
class PaneLayout : public QObject {
    Q_OBJECT
public:
    // The window and what moves with its size; all outlive the layout.
    struct Parts {
        QMainWindow& window;
        CourseListsView& lists;
        TimetableView& timetableView;
        SearchPanelView& searchPanel;
        DetailPanelView& detailPanel;
        StatusStrip& status;
        QFrame& rightColumn;       // fraOptions
        QGroupBox& counters;       // FramePlus2
        QWidget& syllabusButton;   // ButtonPlus1
        QWidget& advert;           // ad1
        QScrollBar& pageScrollBar; // Scrollbar
    };

    explicit PaneLayout(const Parts& parts);

    // Chooses the layout for the screen, sizes and places the window and its panes; from
    // then on the panes follow the window's size (LayoutReady).
    void layOutForScreen();
    // The window keeps a minimum size from the moment it is shown.
    void keepMinimumSize();
    // The window's size changed: the lists, the timetable and the right-hand column follow.
    // Does nothing while minimised or before the layout.
    void followSize();
    // Expand and collapse the three lists (paged layouts only).
    void expandLists();
    void collapseLists();

    // The window's position and its size with the design's frame around it, as the
    // placement file keeps them (pixels); the same whatever frame the window system draws.
    QRect outerFrame() const;
    // Places the window at a frame as outerFrame gives it.
    void setOuterFrame(const QRect& frame);
    // The height of the window's menu bar.
    int menuHeight() const;

    // The layout chosen for the screen, LayoutReady and the places that follow the size.
    const app::MainWindowLayout& chosen() const { return screenLayout_; }
    bool ready() const { return ready_; }
    const MainGeometry& geometry() const { return geometry_; }

private:
    // What every layout changes in the design.
    void applyCommonAdjustments();
    void applyGeometry();
    // Moves the page to where the page scroller has it.
    void movePage();
    // The design's frame around the window.
    QSize frameExtra() const;

    Parts parts_;
    PageScroller* pageScroller_ = nullptr; // only in the paged layouts
    QString osVersion_;                    // OsVersion: the Windows version, empty elsewhere
    app::MainWindowLayout screenLayout_;
    // LastFormWidth/Height, GridHeight, TabHeight and the places that follow the size.
    MainGeometry geometry_;
    bool ready_ = false; // LayoutReady: resizing follows only after the layout
};
