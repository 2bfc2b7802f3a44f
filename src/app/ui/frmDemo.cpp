/*
 * Builds the main window: a canvas of fixed-position panes above a status strip docked across the
 * full width, the menus, and the wiring between panes, sessions and dialogs. The constructor runs
 * the create steps in an order where each step uses what earlier ones built. The option column and
 * its panels come before the search commands, and everything comes before the pane layout, which
 * holds references to all the panes. Menu items reach their handlers by fixed index. Dialogs are
 * built on first request by factories handed to the window registry, and they report back by
 * signals that update searchSession, timetableSession and the search panel.
 */
#include "app/ui/frmDemo.h"
#include "app/ui/pane_layout.h"

#include "app/course_lookups.h"
#include "app/links_menu.h"
#include "app/ui/button_pictures.h"
#include "app/ui/community_search_button.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/help_windows.h"
#include "app/ui/label_fitting.h"
#include "app/ui/search_commands.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "app/ui/usersetup.h"
#include "app/version_check.h"
#include "app/window_title.h"
#include "catalog/ui/wizard.h"
#include "common/web_links.h"
#include "documents/favourites_file.h"
#include "import/import_servers.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "preview/show_preview.h"
#include "registration/ui/timedown.h"
#include "search/after_search.h"
#include "search/search_mode.h"
#include "search/ui/smartlife.h"
#include "search/ui/sugangareadirect.h"
#include "search/ui/timemodal.h"
#include "timetable/list_menus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

frmDemo::frmDemo(WindowRegistry& windows, QWidget* parent)
    : QMainWindow(parent), m_windows(windows) {
    // The timetable session's messages are passed to platform::show.
    timetableSession.setTell(platform::show);
    setObjectName(QStringLiteral("frmDemo"));
    setWindowTitle(windowtitle::DesignCaption);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    // The content: a canvas whose controls sit at fixed pixel positions, and the status
    // strip docked below it over the full width.
    auto* content = new QWidget(this);
    // No margins or spacing, so the canvas starts at the content's origin; its stretch of 1 gives
    // it all the height that the status strip, added below it later, leaves.
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_canvas = new QWidget(content);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    column->addWidget(m_canvas, 1);
    setCentralWidget(content);

    // createMenus must come before createLookupMenus, which fills the menus it makes, and
    // createOptions before createLookupMenus, which captions ad1 and ButtonPlus1. The timetable's
    // lambdas use FramePlus1, built later in createOptions, but only when a signal arrives.
    createMenus();
    createListTabs();
    createTimetable();
    createOptions();
    createTimetableControls();
    createPrintCommand();
    createEditingActions();
    createStatusStrip();
    // The status strip, made in createStatusStrip with the content as parent, goes into the column
    // under the canvas.
    column->addWidget(picStatus);
    applyGridDesign();
    createSearch();
    createLookupMenus();
    createCommunitySearch();
    wireDialogs();
    // Last, because the pane layout takes references to every pane; resizeEvent skips the layout
    // until it exists.
    createPaneLayout();

    // The design size, until start-up lays the window out for the screen.
    resize(app::DesignClientWidthPx, 700 + m_paneLayout->menuHeight());
}

frmDemo::~frmDemo() {
    // The registry is held by reference, not owned, and its factories capture this, so it is
    // cleared when the window goes.
    m_windows.clear();
}

void frmDemo::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Resize events may come before createPaneLayout has run, when m_paneLayout is still null.
    if (m_paneLayout)
        m_paneLayout->followSize();
}

void frmDemo::createPaneLayout() {
    m_paneLayout = new PaneLayout({*this, *SSTab1, *backbox, *searchPanel, *FramePlus1, *picStatus,
                                   *fraOptions, *FramePlus2, *ButtonPlus1, *ad1, *Scrollbar});
    // The timetable view's expand and collapse buttons act on the pane layout directly, not
    // through the window.
    connect(backbox, &TimetableView::expandListsClicked, m_paneLayout, &PaneLayout::expandLists);
    connect(backbox, &TimetableView::collapseListsClicked, m_paneLayout,
            &PaneLayout::collapseLists);
}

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
    createFileCommands();
    // Timer9 is tied to searchSession and calls Timer9_Timer through the lambda.
    Timer9 = new search::AfterSearch(
        searchSession, QStringLiteral("Timer9"), [this] { Timer9_Timer(); }, this);
}

void frmDemo::createListTabs() {
    SSTab1 = new CourseListsView(m_canvas);
    // The lists get the selected course's number, asked for again each time they need it.
    SSTab1->setShownCourse([this] { return timetableSession.selectedNumber(); });
    connect(SSTab1, &CourseListsView::switched, this, &frmDemo::listSwitched);
    connect(SSTab1, &CourseListsView::courseChosen, this, &frmDemo::courseChosen);
}

void frmDemo::createTimetable() {
    backbox = new TimetableView(timetableSession, m_canvas);
    connect(backbox, &TimetableView::roomTextShown, this,
            [this](const QString& roomText) { FramePlus1->showRooms(roomText); });
    // When a timetable preview ends, painting of the search results list is turned back on.
    connect(backbox, &TimetableView::previewFinished, this,
            [this] { SSTab1->setPainting(preview::CourseList::SearchResults, true); });

    Scrollbar = named(new QScrollBar(Qt::Vertical, m_canvas), "Scrollbar");
    // Range 0 to 2 with a page step of 1 gives three scroll positions; the bar stays hidden until
    // a layout shows it.
    Scrollbar->setRange(0, 2);
    Scrollbar->setPageStep(1);
    Scrollbar->setGeometry(904, 0, 17, 665);
    Scrollbar->hide();
}

void frmDemo::createOptions() {
    fraOptions = named(new QFrame(m_canvas), "fraOptions");
    // The column itself is placed in pixels; the controls inside it are placed from twips.
    fraOptions->setGeometry(688, 0, 225, 750);
    createSearchPanel();
    createDetailPanel();
    FramePlus2 = named(new QGroupBox(fraOptions), "FramePlus2");
    FramePlus2->setGeometry(tw(120), tw(5400), tw(3135), tw(1575));
    searchPanel->createOptionFrame();
    connect(searchPanel, &SearchPanelView::areaFinderAsked, this, &frmDemo::ButtonPlus10_Click);
    ButtonPlus1 = button(fraOptions, "ButtonPlus1", QStringLiteral("정보"),
                         QRect(tw(2160), tw(4800), tw(975), tw(375)));
    // Created without a caption; createLookupMenus gives ad1 its caption, tooltip and click.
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
    // The progress bar is kept from the strip, so the window can reach it without going through
    // the strip.
    vbBar1 = picStatus->bar();
}

// Columns, rows and row labels, once at start-up.
void frmDemo::SetupGrids() {
    SSTab1->setupColumns();
    backbox->setupGrid();
}

// The grids' looks, fixed with the window.
void frmDemo::applyGridDesign() {
    SSTab1->applyLook();
    backbox->applyLook();
}

void frmDemo::applyListSettings() {
    SSTab1->setRedraw(true);
}

// The catalog, links and help menus, the advert, the syllabus and community buttons and the
// settings dialog. Every menu item has a fixed index, as other parts of the program call the
// handlers by index; the gaps have no item.

namespace {

// The enum values are the fixed menu indices: catalog indices 1 and 2 have no item and 5 is a
// separator; help index 2 is a separator.
enum CatalogItem { WizardItem = 0, UserBlockItem = 3, StatusItem = 4, LookupItem = 6 };
enum HelpItem { HowToItem = 0, UpdateItem = 1, AboutItem = 3 };

struct MenuItem {
    int index;
    QString caption; // "-" for a separator
    QKeySequence shortcut;
};

// Each item, separators included, gets the object name "<name>_<index>" (for example
// "mnusugang_6"), its shortcut and a triggered connection that passes its index.
void addItems(QMenu& menu, const QString& name, const QList<MenuItem>& items,
              const std::function<void(int)>& click) {
    for (const MenuItem& item : items) {
        QAction* action =
            item.caption == QLatin1String("-") ? menu.addSeparator() : menu.addAction(item.caption);
        action->setObjectName(QStringLiteral("%1_%2").arg(name).arg(item.index));
        action->setShortcut(item.shortcut);
        // click is copied into the lambda because the reference parameter lasts only for this
        // call; the menu is the context object, so the connection ends with the menu.
        QObject::connect(action, &QAction::triggered, &menu,
                         [click, index = item.index] { click(index); });
    }
}

} // namespace

void frmDemo::createLookupMenus() {
    addItems(*mnuSugangTOP, QStringLiteral("mnusugang"),
             {{WizardItem, QStringLiteral("수강편람 마법사"), Qt::Key_F2},
              {UserBlockItem, QStringLiteral("사용자 정의 시간대 입력"), Qt::CTRL | Qt::Key_U},
              {StatusItem, QStringLiteral("현재 수강편람 상태"), {}},
              {5, QStringLiteral("-"), {}},
              {LookupItem, QStringLiteral("수강편람 조회"), Qt::Key_F4}},
             [this](int index) { mnusugang_Click(index); });

    // The links are read once here for the captions, while mnuNET_Click reads them again on each
    // click. A later change to the links changes the page opened but not the caption shown.
    const weblinks::WebLinks links = weblinks::WebLinks::read();
    QList<MenuItem> linkItems;
    for (const app::LinkItem& item : app::linksMenu(links))
        linkItems.append({item.index, item.caption, {}});
    addItems(*mnuNetTOP, QStringLiteral("mnuNET"), linkItems,
             [this](int index) { mnuNET_Click(index); });

    addItems(*mnuHelpTOP, QStringLiteral("mnuhelp"),
             {{HowToItem, QStringLiteral("&How To Use?"), Qt::Key_F1},
              {UpdateItem, QStringLiteral("업데이트 확인"), {}},
              {2, QStringLiteral("-"), {}},
              {AboutItem, QStringLiteral("&About Tavelor"), {}}},
             [this](int index) { mnuhelp_Click(index); });

    ad1->setToolTip(QStringLiteral("맛집 안내 사이트에서 학교 주변의 맛집을 찾아보세요!"));
    ad1->setCaption(QStringLiteral("학교 앞 맛집 찾기"));
    ad1->show();
    connect(ad1, &QPushButton::clicked, this, &frmDemo::ad1_Click);
    ButtonPlus1->setToolTip(
        QStringLiteral("해당 교과목의 강의계획서를 수강편람 서버에 접속해 조회하실 수 있습니다."));
    connect(ButtonPlus1, &QPushButton::clicked, this, &frmDemo::ButtonPlus1_Click);
}

void frmDemo::createCommunitySearch() {
    // The community search uses shownCourse of the selected course, worked out again at each
    // search. The lists get only the selected number.
    FramePlus1->setShownCourse(
        [this] { return preview::shownCourse(timetableSession.selected()); });
    connect(FramePlus1, &DetailPanelView::communitySearchCaptionChanged, this,
            [this](const QString& caption) {
                // The community search's new caption is given to the lists' CommunitySearchItem
                // menu entry.
                SSTab1->setMenuItemCaption(timetable::CommunitySearchItem, caption);
            });
}

// Catalog menu items 0 (wizard), 3 (user block), 4 (catalog status) and 6 (catalog
// lookup page); help menu items 0 (how to), 1 (version check) and 3 (about). Any other
// index does nothing.
void frmDemo::mnusugang_Click(int index) {
    switch (index) {
    case WizardItem:
        mnuCatalogWizard_Click();
        break;
    case UserBlockItem:
        ButtonPlus4_Click();
        break;
    case StatusItem:
        showCatalogStatus();
        break;
    case LookupItem:
        // The course server is read at click time, so a changed import setting takes effect
        // without a restart.
        platform::openWebPageOrSaySo(
            app::catalogLookupPage(import::ImportServers::read().courseServer));
        break;
    default:
        break;
    }
}

void frmDemo::mnuNET_Click(int index) {
    // The clock-sync index has no web page and is handled before the page lookup.
    if (index == app::ClockSyncLinkIndex) {
        timedown::showModal();
        return;
    }
    // An index with no page gives no value, and nothing opens.
    if (const std::optional<QUrl> page = app::linksMenuPage(index, weblinks::WebLinks::read()))
        platform::openWebPageOrSaySo(*page);
}

void frmDemo::mnuhelp_Click(int index) {
    switch (index) {
    case HowToItem:
        // fresh gives a new instance for each opening, which runs modally.
        m_windows.fresh<show1>().exec();
        break;
    case UpdateItem:
        // The window closes only when checkVersion returns true.
        if (app::checkVersion(app::VersionCheckKind::Menu, weblinks::WebLinks::read().versionPage,
                              platform::show))
            close();
        break;
    case AboutItem:
        m_windows.fresh<show2>().exec();
        break;
    default:
        break;
    }
}

// The advert: the recommended site.
void frmDemo::ad1_Click() {
    platform::openWebPageOrSaySo(weblinks::WebLinks::read().advertSite);
}

// "정보" (and item 4 of the list menus): the syllabus of the course shown.
void frmDemo::ButtonPlus1_Click() {
    // Only the returned message is shown, and only when there is one; the number, year and term
    // come from the selection and the catalog in use at click time.
    platform::showIfAny(app::openSyllabus(preview::shownCourse(timetableSession.selected()).number,
                                          catalog_.year, catalog_.term, platform::show)
                            .message);
}

// File > 환경 설정: the settings dialog, afresh and modal.
void frmDemo::showSettingsDialog() {
    usersetup& dialog = m_windows.fresh<usersetup>();
    // The dialog is loaded with the current palette before it runs modally.
    dialog.Form_Load(timetableSession.palette());
    dialog.exec();
}

// The dialogs hand their results back by signals; the main window decides what changes.
// Each is wired as the registry builds it, whoever asks for it first.
void frmDemo::wireDialogs() {
    m_windows.setFactory<timemodal>([this] {
        auto picker = std::make_unique<timemodal>();
        // Choosing a filter stores it and ticks the time-slot option only when its SQL is not
        // empty; a search request stores it and runs only for a non-empty query.
        connect(picker.get(), &timemodal::filterChosen, this, [this](const catalog::Query& f) {
            searchSession.timeSlotFilter = f;
            searchPanel->setTimeSlotOption(!f.sql.isEmpty());
        });
        connect(picker.get(), &timemodal::searchRequested, this, [this](const catalog::Query& f) {
            searchSession.timeSlotFilter = f;
            if (!f.sql.isEmpty())
                searchCommands->timeSlotSearch();
        });
        return picker;
    });
    m_windows.setFactory<smartlife>([this] {
        auto dialog = std::make_unique<smartlife>();
        connect(dialog.get(), &smartlife::filterChosen, this,
                [this](const catalog::Query& f, bool anyTicked) {
                    searchSession.smartLifeFilter = f;
                    searchPanel->setSmartLifeOption(anyTicked);
                });
        connect(dialog.get(), &smartlife::discardedByUser, this,
                [this] { searchPanel->setSmartLifeOption(false); });
        return dialog;
    });
    m_windows.setFactory<sugangareadirect>([this] {
        // The finder is built with the font, area entries and title current when the registry
        // builds it.
        auto finder =
            std::make_unique<sugangareadirect>(font(), searchPanel->areaEntries(), windowTitle());
        connect(finder.get(), &sugangareadirect::areaChosen, this,
                [this](const QString& area) { searchPanel->setAreaText(area); });
        connect(finder.get(), &sugangareadirect::favouriteAreaStored, this,
                [this](int index, const QString& area) { searchPanel->setAreaEntry(index, area); });
        return finder;
    });
    m_windows.setFactory<usersetup>([this] {
        auto dialog = std::make_unique<usersetup>();
        // New blocks take the new colours; the area box gets the new favourites where it has
        // their slots (a caption without a track gives it none).
        connect(dialog.get(), &usersetup::settingsSaved, this,
                [this](const settings::FavouriteAreas& areas, const BlockPalette& palette) {
                    timetableSession.setPalette(palette);
                    searchPanel->replaceFavouriteAreas(windowTitle(), areas);
                });
        return dialog;
    });
    m_windows.setFactory<wizard>([this] {
        auto installer = std::make_unique<wizard>(font(), documents::favouritesFilePath(),
                                                  favourites.fileUnread());
        connect(installer.get(), &wizard::catalogInstalled, this, [this] {
            // titlereloader goes first because it sets the caption, and comboitem fills the area
            // box from the caption's track.
            titlereloader();
            comboitem();
        });
        connect(installer.get(), &wizard::favouritesForgotten, this,
                [this] { showFavourites({}); });
        return installer;
    });
}

// The searches, and the dialogs the search panel opens.

void frmDemo::createSearch() {
    // SearchCommands is handed references to the panes, both sessions and the catalog in use, so
    // they must outlive it.
    searchCommands = new SearchCommands({*this, *searchPanel, *SSTab1, *backbox, *picStatus,
                                         searchSession, timetableSession, catalog_});
    connect(searchPanel, &SearchPanelView::timeSlotPickerAsked, this, &frmDemo::ButtonPlus3_Click);
    connect(searchPanel, &SearchPanelView::smartLifeDialogAsked, this, &frmDemo::ButtonPlus9_Click);
}

// Shows the time-slot picker modally; callers may preselect its cells first.
void frmDemo::showTimeSlotPicker() {
    // get reuses the registered picker; only a discarded one is unloaded, so the next request
    // builds a new one through the factory set in wireDialogs.
    timemodal& picker = windows().get<timemodal>();
    picker.exec();
    if (picker.discarded())
        windows().unload<timemodal>();
}

// "DIRAD OZAV! 조건 설정": the DIRAD OZAV dialog, modally, keeping its boxes.
void frmDemo::ButtonPlus9_Click() {
    smartlife& dialog = windows().get<smartlife>();
    dialog.exec();
    if (dialog.discarded())
        windows().unload<smartlife>();
}

// "특정 시간대 선택 검색": clears the preview and shows the time-slot picker.
void frmDemo::ButtonPlus3_Click() {
    // The preview is cleared before the picker opens.
    preview::clearPreview(*backbox);
    showTimeSlotPicker();
}
