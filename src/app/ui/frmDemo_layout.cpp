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

constexpr int TwipsPerPixel = 15;
constexpr int OptionGroupsDrop = 109;

using controls::tw;

void setTopTw(QWidget* widget, int topTw) {
    widget->move(widget->x(), tw(topTw));
}

void raiseTopTw(QWidget* widget, int byTw) {
    setTopTw(widget, widget->y() * TwipsPerPixel - byTw);
}

void setHeightTw(QWidget* widget, int heightTw) {
    widget->resize(widget->width(), tw(heightTw));
}

} // namespace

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
    setTopTw(FramePlus1->Label12, 3120);
    setTopTw(FramePlus1->Labeljungwon, 3120);
    setTopTw(FramePlus1->Labelbigo, 3480);
    setTopTw(FramePlus1->labelbigo2, 3480);
    FramePlus1->Labelbigo->show();
    FramePlus1->labelbigo2->show();
    setTopTw(FramePlus1->command2, 4200);
    setTopTw(FramePlus1->command3, 4200);
    setTopTw(ButtonPlus1, 5640);
    setHeightTw(FramePlus1, 5505);
    setTopTw(FramePlus1->ButtonPlus6, 5042);
    FramePlus1->ButtonPlus6->show();
    setTopTw(FramePlus1->ButtonPlus7, 4622);
    FramePlus1->ButtonPlus7->show();
    setTopTw(FramePlus1->ButtonPlus8, 4622);
    FramePlus2->move(FramePlus2->x(), FramePlus2->y() + OptionGroupsDrop);
    searchPanel->moveOptionFrameDown(OptionGroupsDrop);
    setTopTw(ad1, 12170);
    const std::array<QLabel*, 12> panelLabels{
        FramePlus1->Label4,     FramePlus1->Label8,     FramePlus1->Label5,
        FramePlus1->Label6,     FramePlus1->Label7,     FramePlus1->Labelbigo,
        FramePlus1->Labelname,  FramePlus1->Labelhak,   FramePlus1->Labelprof,
        FramePlus1->Labeltimex, FramePlus1->labelbigo2, FramePlus1->Labelwhere};
    for (QLabel* l : panelLabels)
        raiseTopTw(l, 80);
}

void frmDemo::applyGeometry() {
    const MainGeometry& g = mainGeometry;
    // Tops that the page scrolling moves stay where they are.
    SSTab1->resize(g.tab().size());
    for (platform::vbalGrid* list : {SSTab1->grdThis, SSTab1->grdthis12, SSTab1->grdthisi})
        list->setGeometry(g.lists());
    backbox->move(backbox->x(), g.backboxTop() - (pageScroller ? pageScroller->offsetPx() : 0));
    fraOptions->move(g.optionsLeft(), fraOptions->y());
    picStatus->setBarLeft(g.progressLeft());
    Scrollbar->setGeometry(g.pageScrollBar());
}

// The lists, the options and the timetable move up together by the page's offset.
void frmDemo::movePage() {
    const int offset = pageScroller ? pageScroller->offsetPx() : 0;
    SSTab1->move(SSTab1->x(), -offset);
    fraOptions->move(fraOptions->x(), -offset);
    backbox->move(backbox->x(), mainGeometry.backboxTop() - offset);
}

void frmDemo::scrollup() {
    if (pageScroller)
        pageScroller->scrollup();
}

void frmDemo::scrolldown() {
    if (pageScroller)
        pageScroller->scrolldown();
}

void frmDemo::HookMinTrackSize() {
    setMinimumSize(app::MinimumContent.width(), app::MinimumContent.height() + menuHeight());
}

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

void frmDemo::setOuterFrame(const QRect& frame) {
    resize(frame.size() - frameExtra());
    move(frame.topLeft());
}
