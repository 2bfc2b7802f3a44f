/*
 * Builds the main window's menus, course list tabs, timetable view, option frame with its search
 * and detail panels, and status strip, and connects each view's signals to frmDemo handlers or to
 * short lambdas. The timetable view and the list tabs both read timetableSession, so a selection
 * made through one is seen by the other. Some lambdas use members that a later create function
 * sets: the room-text handler uses FramePlus1, which only createDetailPanel assigns, so that panel
 * must exist before the timetable first emits roomTextShown.
 */
#include "app/ui/frmDemo.h"

#include "app/ui/button_pictures.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/label_fitting.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "common/web_links.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/vbalGrid.h"
#include "search/after_search.h"
#include "search/search_mode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>

// The controls as the window is designed, before start-up fits it to the screen. Controls
// inside frames are placed from the design's twips.

namespace {

using namespace controls;

} // namespace

void frmDemo::createMenus() {
    mnuFileTOP = named(menuBar()->addMenu(QStringLiteral("파일(&F)")), "mnuFileTOP");
    mnuSugangTOP = named(menuBar()->addMenu(QStringLiteral("수강편람(&S)")), "mnuSugangTOP");
    mnuNetTOP = named(menuBar()->addMenu(QStringLiteral("링크(&N)")), "mnuNetTOP");
    mnuHelpTOP = named(menuBar()->addMenu(QStringLiteral("도움말(&H)")), "mnuHelpTOP");
    // Runs after the four top menus exist, because the File commands are added into mnuFileTOP.
    createFileCommands();
    // Timer9_Timer starts the catalog wizard; mnuCatalogWizard_Click stops the search and then
    // arms this timer instead of calling the wizard directly.
    Timer9 = new search::AfterSearch(
        searchSession, QStringLiteral("Timer9"), [this] { Timer9_Timer(); }, this);
}

void frmDemo::createListTabs() {
    SSTab1 = new CourseListsView(m_canvas);
    // A callback is handed over, not a number, so the view can ask the session for the course
    // shown at the time it needs it.
    SSTab1->setShownCourse([this] { return timetableSession.selectedNumber(); });
    connect(SSTab1, &CourseListsView::switched, this, &frmDemo::listSwitched);
    connect(SSTab1, &CourseListsView::courseChosen, this, &frmDemo::courseChosen);
}

void frmDemo::createTimetable() {
    backbox = new TimetableView(timetableSession, m_canvas);
    connect(backbox, &TimetableView::expandListsClicked, this, &frmDemo::listdown1_Click);
    connect(backbox, &TimetableView::collapseListsClicked, this, &frmDemo::listup1_Click);
    // The detail panel shows the room text that the timetable reports.
    connect(backbox, &TimetableView::roomTextShown, this,
            [this](const QString& roomText) { FramePlus1->showRooms(roomText); });
    // When a timetable preview ends, painting of the search results list is switched back on.
    connect(backbox, &TimetableView::previewFinished, this,
            [this] { SSTab1->setPainting(preview::CourseList::SearchResults, true); });

    // The scrollbar sits on the canvas and is placed in plain pixels, unlike the frame children
    // sized through tw. It is created hidden with only three positions, 0 to 2, one per page step.
    Scrollbar = named(new QScrollBar(Qt::Vertical, m_canvas), "Scrollbar");
    Scrollbar->setRange(0, 2);
    Scrollbar->setPageStep(1);
    Scrollbar->setGeometry(904, 0, 17, 665);
    Scrollbar->hide();
}

void frmDemo::createOptions() {
    fraOptions = named(new QFrame(m_canvas), "fraOptions");
    fraOptions->setGeometry(688, 0, 225, 750);
    createSearchPanel();
    createDetailPanel();
    FramePlus2 = named(new QGroupBox(fraOptions), "FramePlus2");
    // FramePlus2 is the parent that createPrintCommand later uses for the print and picture
    // buttons.
    FramePlus2->setGeometry(tw(120), tw(5400), tw(3135), tw(1575));
    searchPanel->createOptionFrame();
    // Asking for the area finder opens the same dialog as ButtonPlus10_Click.
    connect(searchPanel, &SearchPanelView::areaFinderAsked, this, &frmDemo::ButtonPlus10_Click);
    ButtonPlus1 = button(fraOptions, "ButtonPlus1", QStringLiteral("정보"),
                         QRect(tw(2160), tw(4800), tw(975), tw(375)));
    // ad1 is created with an empty caption.
    ad1 = button(fraOptions, "ad1", QString(), QRect(tw(120), tw(10560), tw(3135), tw(600)));
}

void frmDemo::createSearchPanel() {
    searchPanel = new SearchPanelView(fraOptions);
}

void frmDemo::createDetailPanel() {
    FramePlus1 = new DetailPanelView(fraOptions);
    connect(FramePlus1, &DetailPanelView::keepFavouriteClicked, this, &frmDemo::ButtonPlus7_Click);
    connect(FramePlus1, &DetailPanelView::dropFavouriteClicked, this, &frmDemo::ButtonPlus8_Click);
}

void frmDemo::createStatusStrip() {
    picStatus = new StatusStrip(centralWidget());
    // vbBar1 keeps a direct handle to the strip's bar.
    vbBar1 = picStatus->bar();
}
