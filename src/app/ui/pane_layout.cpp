#include "app/ui/pane_layout.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/page_scroller.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "platform/screen_info.h"
#include "platform/ui/control_factories.h"

#include <QFrame>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QSysInfo>

namespace {

constexpr int OptionGroupsDrop = 109;

using controls::setTopTw;
using controls::TwipsPerPixel;

// The Windows version text, empty on other systems: Windows names its version by number;
// no other system has one that counts here.
QString identifyOS() {
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        return QSysInfo::kernelVersion();
    return {};
}

} // namespace

PaneLayout::PaneLayout(const Parts& parts) : QObject(&parts.window), parts_(parts) {}

int PaneLayout::menuHeight() const {
    return parts_.window.menuBar()->sizeHint().height();
}

void PaneLayout::layOutForScreen() {
    osVersion_ = identifyOS();
    screenLayout_ = app::mainWindowLayout(platform::screenInfo().size(), osVersion_);
    applyCommonAdjustments();
    // Paged layouts start with the lists expanded and offer to collapse them.
    parts_.timetableView.showListButton(screenLayout_.listButtons
                                            ? TimetableView::ListButton::Collapse
                                            : TimetableView::ListButton::None);
    parts_.pageScrollBar.setVisible(screenLayout_.pageScrollBar);
    if (screenLayout_.pageScrollBar && !pageScroller_) {
        pageScroller_ = new PageScroller(
            parts_.pageScrollBar, [] { return platform::screenInfo().size().height(); }, this);
        pageScroller_->watchWheel(parts_.window);
        connect(pageScroller_, &PageScroller::pageMoved, this, &PaneLayout::movePage);
    }

    QMainWindow& window = parts_.window;
    window.resize(screenLayout_.content.width(), screenLayout_.content.height() + menuHeight());
    window.move(screenLayout_.topLeftPx());
    geometry_ = MainGeometry::afterLayout(screenLayout_, window.size());
    applyGeometry();
    ready_ = true;
}

// The lists grow by 200 pixels (the geometry holds that), and the detail panel makes room
// for the remark and the favourite and community buttons.
void PaneLayout::applyCommonAdjustments() {
    parts_.rightColumn.resize(parts_.rightColumn.width(), 860);
    parts_.detailPanel.applyCommonAdjustments();
    setTopTw(&parts_.syllabusButton, 5640);
    parts_.counters.move(parts_.counters.x(), parts_.counters.y() + OptionGroupsDrop);
    parts_.searchPanel.moveOptionFrameDown(OptionGroupsDrop);
    setTopTw(&parts_.advert, 12170);
}

void PaneLayout::applyGeometry() {
    const MainGeometry& g = geometry_;
    // Tops that the page scrolling moves stay where they are.
    parts_.lists.resize(g.tab().size());
    parts_.lists.setListGeometry(g.lists());
    TimetableView& view = parts_.timetableView;
    view.move(view.x(), g.backboxTop() - (pageScroller_ ? pageScroller_->offsetPx() : 0));
    parts_.rightColumn.move(g.optionsLeft(), parts_.rightColumn.y());
    parts_.status.setBarLeft(g.progressLeft());
    parts_.pageScrollBar.setGeometry(g.pageScrollBar());
}

// The lists, the options and the timetable move up together by the page's offset.
void PaneLayout::movePage() {
    const int offset = pageScroller_ ? pageScroller_->offsetPx() : 0;
    parts_.lists.move(parts_.lists.x(), -offset);
    parts_.rightColumn.move(parts_.rightColumn.x(), -offset);
    parts_.timetableView.move(parts_.timetableView.x(), geometry_.backboxTop() - offset);
}

void PaneLayout::keepMinimumSize() {
    parts_.window.setMinimumSize(app::MinimumContent.width(),
                                 app::MinimumContent.height() + menuHeight());
}

void PaneLayout::followSize() {
    if (!ready_ || parts_.window.isMinimized())
        return;
    geometry_.resize(parts_.window.size());
    applyGeometry();
}

void PaneLayout::collapseLists() {
    if (!geometry_.listButtons() || geometry_.listsCollapsed())
        return;
    parts_.timetableView.showListButton(TimetableView::ListButton::Expand);
    geometry_.collapseLists();
    applyGeometry();
}

void PaneLayout::expandLists() {
    if (!geometry_.listButtons() || !geometry_.listsCollapsed())
        return;
    parts_.timetableView.showListButton(TimetableView::ListButton::Collapse);
    geometry_.expandLists();
    applyGeometry();
}

// The placement file keeps the same sizes whatever frame the window system draws.
QSize PaneLayout::frameExtra() const {
    const int offset = app::frameHeightOffsetTw(osVersion_) / TwipsPerPixel;
    return {app::DesignFrameWidthPx, qMax(0, app::DesignNonClientHeightPx + offset - menuHeight())};
}

QRect PaneLayout::outerFrame() const {
    return {parts_.window.pos(), parts_.window.size() + frameExtra()};
}

void PaneLayout::setOuterFrame(const QRect& frame) {
    parts_.window.resize(frame.size() - frameExtra());
    parts_.window.move(frame.topLeft());
}
