#include "app/ui/frmDemo.h"
#include "app/ui/pane_layout.h"

#include "app/catalog_age.h"
#include "app/command_line.h"
#include "app/startup_texts.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "app/version_check.h"
#include "app/window_title.h"
#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "catalog/date_format_check.h"
#include "catalog/installed_catalog.h"
#include "catalog/ui/logger.h"
#include "catalog/ui/wizard.h"
#include "common/colours.h"
#include "common/data_folder.h"
#include "common/local_date_text.h"
#include "common/settings_files.h"
#include "common/status_texts.h"
#include "common/web_links.h"
#include "documents/catalog_sync.h"
#include "documents/favourites_file.h"
#include "platform/message_box.h"
#include "platform/screen_info.h"
#include "platform/system_clock.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "registration/launcher.h"
#include "search/after_search.h"
#include "search/first_search_warm_up.h"
#include "search/search_mode.h"
#include "search/ui/sugangareadirect.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cmath>

namespace {

constexpr double StandardDpi = 96.0;
constexpr quint32 BlockFace = 0xFFFFFF;
constexpr int SearchModeCount = 7;
constexpr std::chrono::milliseconds FirstSearchWarmUpDelay{20};

} // namespace

bool frmDemo::Form_Load(const QStringList& arguments) {
    if (!displayCheck()) {
        close();
        return false;
    }
    settings::placeFirstRunCopies();
    registration::deliverLauncher();
    m_paneLayout->layOutForScreen();
    placeWindow();
    // Before showing: a minimum size set on a shown window resizes it, which drops a
    // maximised state on the way to the screen.
    m_paneLayout->keepMinimumSize();
    // The grids take their columns before the first paint, which paints them only once.
    SSTab1->setPainting(preview::CourseList::SearchResults, false);
    SetupGrids();
    applyListSettings();

    // The window's first picture already says that start-up is under way. Painting the text
    // just after that picture would wait for the window system to take the whole picture.
    picStatus->setText(startuptexts::Initialising);
    show();
    // One turn for the window system to put the window on the screen, so the status
    // texts that follow are seen; the user's input waits until start-up is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    readBlockPalette();
    fillDropMenus();
    backbox->setCourseBlockColours(BlockFace, colourFromBgr(BlockCaptionColour));
    openCommandLineTimetable(arguments);

    picStatus->setText(startuptexts::CheckingVersion);
    // A close that the save question refused keeps the program, and start-up goes on.
    if (newerVersionEndsProgram() && close())
        return false;
    applyCatalogDeletionFlag();
    checkDateFormat();
    checkCatalog();
    openFavourites();
    titlereloader();
    comboitem();
    picStatus->setText(statustexts::readyStatus(weblinks::MakerAddress));
    startFirstSearchWarmUp();
    return true;
}

void frmDemo::startFirstSearchWarmUp() {
    auto* warmUp = new search::FirstSearchWarmUp(catalog_.path, SSTab1->searchResultFont(), this);
    warmUp->setObjectName(QStringLiteral("firstSearchWarmUp"));
    // A search does its own work: the warm-up gives way at once.
    connect(&searchSession, &search::SearchSession::started, warmUp,
            &search::FirstSearchWarmUp::stop);
    connect(warmUp, &search::FirstSearchWarmUp::finished, warmUp, &QObject::deleteLater);
    // After the paint of the ready status has gone to the window system.
    QTimer::singleShot(FirstSearchWarmUpDelay, warmUp, &search::FirstSearchWarmUp::start);
}

// The layout counts on 15 twips to the pixel, a display at 100 %.
bool frmDemo::displayCheck() {
    if (std::abs(platform::screenInfo().logicalDpiX() - StandardDpi) < 0.01)
        return true;
    return platform::messageBoxes().show(startuptexts::DisplayWarning,
                                         platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                                         startuptexts::DisplayTitle) == platform::MsgAnswer::Ok;
}

void frmDemo::placeWindow() {
    using settings::PlacementDecision;
    const PlacementDecision decision = settings::fitToScreens(
        settings::WindowPlacementFile::decide(settings::WindowPlacementFile::read()),
        platform::screenInfo().availableAreas());
    switch (decision.action) {
    case PlacementDecision::Action::Keep:
        break;
    case PlacementDecision::Action::Maximise:
        setWindowState(Qt::WindowMaximized);
        break;
    case PlacementDecision::Action::Restore:
        m_paneLayout->setOuterFrame(decision.frame);
        break;
    }
}

// Colours the file lacks take their defaults; a file that is there but damaged is worth
// a word, a missing one is not (the settings dialog writes it).
void frmDemo::readBlockPalette() {
    const settings::PaletteRead palette = settings::BlockPaletteFile::read();
    timetableSession.setPalette(palette.palette);
    if (!palette.intact && QFileInfo::exists(settings::BlockPaletteFile::path()))
        platform::msgBox(startuptexts::DamagedPalette, platform::MsgIcon::Exclamation,
                         startuptexts::FileErrorTitle);
}

void frmDemo::fillDropMenus() {
    for (int item = 1; item <= SearchModeCount; ++item)
        searchPanel->addModeItem(search::searchModeItemText(*search::searchModeOfItem(item)));
}

void frmDemo::openCommandLineTimetable(const QStringList& arguments) {
    const std::optional<QString> path = app::commandLineTimetable(arguments);
    if (!path)
        return;
    picStatus->setText(startuptexts::LoadingTimetable);
    replayTimetableFile(*path);
    SSTab1->setTab(CourseListsView::TimetableTab);
}

void frmDemo::applyCatalogDeletionFlag() {
    if (!settings::FavouriteAreasFile::read().values.deleteCatalogAtStart)
        return;
    const QString path = catalog::catalogPath();
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

void frmDemo::checkDateFormat() {
    platform::showIfAny(catalog::dateFormatWarning(localDateText(platform::systemClock().now())));
}

// A catalog that is missing, unreadable, empty or more than two days old makes start-up
// offer the catalog wizard.
void frmDemo::checkCatalog() {
    picStatus->setText(startuptexts::CheckingCatalog);
    const catalog::InstalledCatalog installed = catalog::readInstalledCatalog();
    if (installed.reading == catalog::InstalledCatalog::Reading::Missing) {
        askForCatalogWizard(startuptexts::NoCatalog);
        return;
    }
    picStatus->setText(startuptexts::CheckingCatalogTime);
    catalog_.path = installed.path;
    searchSession.setLastQuery(catalog::logQuery());
    if (!installed.isRead()) {
        askForCatalogWizard(startuptexts::NoCatalog);
        return;
    }
    if (!installed.loadTime) {
        askForCatalogWizard(startuptexts::EmptyCatalog);
        return;
    }
    // A load time that is not a date cannot be judged; the catalog is taken as it is.
    const std::optional<qint64> days =
        app::catalogAgeDays(*installed.loadTime, platform::systemClock().now().date());
    if (!days || *days <= 2)
        return;
    picStatus->setText(startuptexts::OldCatalog);
    askForCatalogWizard(startuptexts::oldCatalogQuestion(*days));
}

void frmDemo::askForCatalogWizard(const QString& question) {
    if (platform::messageBoxes().show(question, platform::MsgButtons::YesNo,
                                      platform::MsgIcon::None,
                                      startuptexts::WizardTitle) == platform::MsgAnswer::Yes)
        runCatalogWizard();
}

void frmDemo::openFavourites() {
    const QString path = datafolder::file(QStringLiteral("Tavelor.fav"));
    if (!QFileInfo::exists(path))
        return;
    picStatus->setText(startuptexts::LoadingFavourites);
    // After a timetable from the command line its tab stays in view. Switching the tab
    // runs the list-tab handler, once.
    if (SSTab1->tab() == CourseListsView::SearchResultTab)
        SSTab1->setTab(CourseListsView::FavouritesTab);
    loadFavouritesFile(path);
    SyncFavouritesWithCatalog();
}

void frmDemo::loadFavouritesFile(const QString& path) {
    QString error;
    if (!favourites.load(path, &error)) {
        platform::msgBox(error, platform::MsgIcon::Exclamation, startuptexts::FileErrorTitle);
        return;
    }
    showFavourites(favourites.rows());
}

// Start-up calls these at their place in its order; the windows and files they belong to
// bring their work.

// Reads the version page; true when the browser opened the page of a newer version, which ends
// the program.
bool frmDemo::newerVersionEndsProgram() {
    return app::checkVersion(app::VersionCheckKind::StartUp, weblinks::WebLinks::read().versionPage,
                             platform::show);
}

// Unloads the catalog wizard, loads it afresh and shows it modally; not while a search
// runs.
void frmDemo::runCatalogWizard() {
    // The wizard may write into the catalog the warm-up reads.
    if (auto* warmUp = findChild<search::FirstSearchWarmUp*>(QStringLiteral("firstSearchWarmUp")))
        warmUp->stop();
    wizard::run(m_windows, searchSession.isSearching());
}

// Fills the area box with the areas of the catalog's track and the favourite areas.
void frmDemo::comboitem() {
    searchPanel->fillAreaBox(windowTitle());
}

// A catalog that cannot be read leaves the caption as it was, without a message: the
// title is only a label of what is installed.
void frmDemo::titlereloader() {
    const catalog::InstalledCatalog installed = catalog::readInstalledCatalog();
    using Reading = catalog::InstalledCatalog::Reading;
    if (installed.reading == Reading::Missing)
        return;
    catalog_.path = installed.path;
    if (!installed.db)
        return;
    searchSession.setLastQuery(catalog::logQuery());
    if (!installed.loadRecord)
        return;
    const std::optional<windowtitle::CatalogTitle> title =
        windowtitle::fromLoadRecord(*installed.loadRecord);
    if (!title)
        return;
    catalog_.year = title->catalogYear;
    catalog_.term = title->catalogTerm;
    setWindowTitle(title->caption);
}

// The catalog status window, loaded afresh and shown modally.
void frmDemo::showCatalogStatus() {
    windows().fresh<logger>().exec();
}

// The catalog menu's wizard: a running search is stopped and the wizard opens once the
// search has ended (Timer9). The install replaces the catalog a running search reads, so the
// search ends first.
void frmDemo::mnuCatalogWizard_Click() {
    searchSession.stop();
    Timer9->arm();
}

// Opens the wizard; Timer9 runs it once the stopped search has ended.
void frmDemo::Timer9_Timer() {
    runCatalogWizard();
}

// "찾기": the area finder, loaded afresh and shown modally.
void frmDemo::ButtonPlus10_Click() {
    sugangareadirect::open(m_windows);
}

// The timetable and the favourites checked against the installed catalog: a loaded timetable
// before its rows are replayed, the favourites once at start-up.

void frmDemo::ReplayTimetableList(QList<courselistfile::MemoRow> rows) {
    timetableSession.setReplaying(true);
    applyCatalogStamp(documents::syncTimetableWithCatalog(rows, platform::show).catalogStamp);
    replayTimetableRows(rows);
    SSTab1->setTab(CourseListsView::TimetableTab);
    timetableSession.setReplaying(false);
}

// Checks the favourites against the installed catalog, once at start-up.
void frmDemo::SyncFavouritesWithCatalog() {
    const documents::SyncOutcome outcome = favourites.reconcile(platform::show);
    applyCatalogStamp(outcome.catalogStamp);
    if (outcome.changed)
        showFavourites(favourites.rows());
}
