#include "app/ui/frmDemo.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

#include "app/ui/detail_panel_view.h"
#include "app/ui/list_tabs.h"
#include "app/ui/page_scroller.h"
#include "app/ui/status_strip.h"
#include "platform/screen_info.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/vbalGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSysInfo>

namespace {

constexpr int OptionGroupsDrop = 109;

using controls::setTopTw;
using controls::tw;
using controls::TwipsPerPixel;

} // namespace

// The Windows version text, empty on other systems.
void frmDemo::identifyOS() {
    // Windows names its version by number; no other system has one that counts here.
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        osVersion = QSysInfo::kernelVersion();
}

int frmDemo::menuHeight() const {
    return menuBar()->sizeHint().height();
}

void frmDemo::layoutForScreen() {
    identifyOS();
    screenLayout = app::mainWindowLayout(platform::screenInfo().size(), osVersion);
    applyCommonAdjustments();
    // Paged layouts start with the lists expanded and offer to collapse them.
    backbox->showListButton(screenLayout.listButtons ? TimetableView::ListButton::Collapse
                                                     : TimetableView::ListButton::None);
    Scrollbar->setVisible(screenLayout.pageScrollBar);
    if (screenLayout.pageScrollBar && !pageScroller) {
        pageScroller = new PageScroller(
            *Scrollbar, [] { return platform::screenInfo().size().height(); }, this);
        pageScroller->watchWheel(*this);
        connect(pageScroller, &PageScroller::pageMoved, this, &frmDemo::movePage);
    }

    resize(screenLayout.content.width(), screenLayout.content.height() + menuHeight());
    move(screenLayout.topLeftPx());
    mainGeometry = MainGeometry::afterLayout(screenLayout, size());
    applyGeometry();
    layoutReady = true;
}

// What every layout changes in the design: the lists grow by 200 pixels (the geometry
// holds that), and the detail panel makes room for the remark and the favourite and
// community buttons.
void frmDemo::applyCommonAdjustments() {
    fraOptions->resize(fraOptions->width(), 860);
    FramePlus1->applyCommonAdjustments();
    setTopTw(ButtonPlus1, 5640);
    FramePlus2->move(FramePlus2->x(), FramePlus2->y() + OptionGroupsDrop);
    searchPanel->moveOptionFrameDown(OptionGroupsDrop);
    setTopTw(ad1, 12170);
}

void frmDemo::applyGeometry() {
    const MainGeometry& g = mainGeometry;
    // Tops that the page scrolling moves stay where they are.
    SSTab1->resize(g.tab().size());
    SSTab1->setListGeometry(g.lists());
    backbox->move(backbox->x(), g.backboxTop() - (pageScroller ? pageScroller->offsetPx() : 0));
    fraOptions->move(g.optionsLeft(), fraOptions->y());
    picStatus->setBarLeft(g.progressLeft());
    Scrollbar->setGeometry(g.pageScrollBar());
}

// Moves the page to where the page scroller has it: the lists, the options and the
// timetable move up together by the page's offset.
void frmDemo::movePage() {
    const int offset = pageScroller ? pageScroller->offsetPx() : 0;
    SSTab1->move(SSTab1->x(), -offset);
    fraOptions->move(fraOptions->x(), -offset);
    backbox->move(backbox->x(), mainGeometry.backboxTop() - offset);
}

// The window keeps a minimum size from the moment it is shown.
void frmDemo::HookMinTrackSize() {
    setMinimumSize(app::MinimumContent.width(), app::MinimumContent.height() + menuHeight());
}

// The window's size changed: the lists, the timetable and the right-hand column follow.
// Does nothing while minimised or before the layout has ended.
void frmDemo::Form_Resize() {
    if (!layoutReady || isMinimized())
        return;
    mainGeometry.resize(size());
    applyGeometry();
}

void frmDemo::listup1_Click() {
    if (!mainGeometry.listButtons() || mainGeometry.listsCollapsed())
        return;
    backbox->showListButton(TimetableView::ListButton::Expand);
    mainGeometry.collapseLists();
    applyGeometry();
}

// Expand and collapse the three lists (paged layouts only).
void frmDemo::listdown1_Click() {
    if (!mainGeometry.listButtons() || !mainGeometry.listsCollapsed())
        return;
    backbox->showListButton(TimetableView::ListButton::Collapse);
    mainGeometry.expandLists();
    applyGeometry();
}

// The design's frame around the window, so the placement file keeps the same sizes
// whatever frame the window system draws.
QSize frmDemo::frameExtra() const {
    const int offset = app::frameHeightOffsetTw(osVersion) / TwipsPerPixel;
    return {app::DesignFrameWidthPx, qMax(0, app::DesignNonClientHeightPx + offset - menuHeight())};
}

QRect frmDemo::outerFrame() const {
    return {pos(), size() + frameExtra()};
}

// Places the window at a frame as outerFrame gives it.
void frmDemo::setOuterFrame(const QRect& frame) {
    resize(frame.size() - frameExtra());
    move(frame.topLeft());
}
