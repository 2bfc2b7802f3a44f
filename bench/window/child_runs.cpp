#include "window/child_runs.h"

#include "app/ui/application.h"
#include "app/ui/frmDemo.h"
#include "app/ui/status_strip.h"
#include "common/data_folder.h"
#include "common/status_texts.h"
#include "platform/font_config_preload.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "screen/on_screen.h"
#include "search/course_search_query.h"
#include "window/bench_seams.h"
#include "window/input_stand_in.h"
#include "window/raw_read.h"
#include "window/version_page_server.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace bench {

namespace {

const QString WholeCatalog = QStringLiteral(":: 수강편람 전체 ::");
constexpr int TimetableCourses = 15;

template <class T> T* child(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "the window has no %s\n", name);
        std::exit(2);
    }
    return found;
}

void trigger(const QWidget& window, const char* action) {
    child<QAction>(window, action)->trigger();
}

// The whole-catalog search as the student starts it: the area box on the whole catalog,
// then the search button. First rows: from the press to the first picture of the list
// holding rows. Whole listing: from the press to the last picture of the list after the
// fill's last turn, the window's status back from searching.
void timedSearch(frmDemo& w, InputStandIn& input) {
    auto* list = child<platform::vbalGrid>(w, "grdThis");
    auto* button = child<QAbstractButton>(w, "ButtonPlus2");
    auto* area = child<QComboBox>(w, "Combo1");
    area->setCurrentIndex(area->findText(WholeCatalog));
    const QAbstractItemModel* rows = list->model();
    ScreenWatch firstRows(list->viewport(), [rows] { return rows->rowCount() > 0; });
    ScreenWatch listing(list, [&w] { return w.status().text() != statustexts::SearchingStatus; });

    const qint64 pressed = steadyNs();
    firstRows.arm();
    input.start();
    button->click();
    const qint64 handler = steadyNs() - pressed;
    listing.arm();
    while (w.status().text() == statustexts::SearchingStatus) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (firstRows.pictures() > 0)
            firstRows.disarm(); // one wait on the X server is enough
    }
    const qint64 turnsOver = steadyNs();
    input.stop();
    const qint64 whole = listing.shownBy(turnsOver);
    firstRows.disarm();
    settle(50);
    say(QStringLiteral("fill %1 %2 %3 %4 %5 %6")
            .arg(firstRows.pictures() > 0 ? ms(firstRows.firstShownAt() - pressed) : -1.0)
            .arg(ms(whole - pressed))
            .arg(input.longestWaitMs())
            .arg(list->rows())
            .arg(ms(handler))
            .arg(listing.pictures()));
}

void timedRawRead(const QString& catalog) {
    search::SearchOptions options;
    options.areaText = WholeCatalog;
    const RawRead read = rawRead(catalog, search::areaSearchQuery(options).query.query);
    say(QStringLiteral("raw %1 %2 %3").arg(read.ms).arg(read.rows).arg(read.bytes));
}

// Courses of the listed results added with the add button until the timetable holds
// fifteen; every seventh row is tried, so the courses spread over the catalog. A course
// that clashes is refused with its message, answered OK.
void makeTimetable(frmDemo& w) {
    auto* results = child<platform::vbalGrid>(w, "grdThis");
    auto* timetable = child<platform::vbalGrid>(w, "grdthis12");
    auto* add = child<QAbstractButton>(w, "command2");
    for (int row = 1; row <= results->rows() && timetable->rows() < TimetableCourses; row += 7) {
        results->setSelectedRow(row);
        emit results->selectionChange(row, 1);
        add->click();
    }
    trigger(w, "mnufile_2"); // save, to the one file the dialogs choose
}

// Opening the saved timetable on an emptied one: from the menu command to the last picture
// of the window that follows it.
void timedReplay(frmDemo& w) {
    auto* timetable = child<platform::vbalGrid>(w, "grdthis12");
    ScreenWatch window(&w);
    window.arm();
    trigger(w, "mnufile_0"); // new
    window.shownBy(steadyNs());
    window.arm();
    const qint64 start = steadyNs();
    trigger(w, "mnufile_1"); // open
    const qint64 command = steadyNs();
    const qint64 shown = window.shownBy(command);
    say(QStringLiteral("replay %1 %2 %3")
            .arg(ms(shown - start))
            .arg(timetable->rows())
            .arg(ms(command - start)));
}

} // namespace

bool prepareHome(const QString& home, int catalogRows, const QUrl& versionPage) {
    qputenv("APPDATA", home.toUtf8());
    if (!datafolder::ensure() || !pointVersionPageAt(versionPage))
        return false;
    const QString catalog = datafolder::file(QStringLiteral("Tavelor.mdb"));
    QFile::remove(catalog);
    return QFile::copy(QStringLiteral(TAVELOR_BENCH_CATALOGS "/catalog_%1.mdb").arg(catalogRows),
                       catalog);
}

int runMainWindow(int argc, char** argv, int catalogRows, int fills, int replays,
                  const QString& preparedHome) {
    // The program's own start-up, with the seams of a run without anyone at the screen.
    platform::FontConfigPreload fontConfig;
    ScreenApplication application(argc, argv);
    app::prepareApplication(application);
    QTemporaryDir ownHome;
    std::optional<VersionPageServer> ownServer;
    const QString home = preparedHome.isEmpty() ? ownHome.path() : preparedHome;
    if (preparedHome.isEmpty() && !prepareHome(home, catalogRows, ownServer.emplace().url())) {
        std::fprintf(stderr, "no generated catalog of %d rows\n", catalogRows);
        return 2;
    }
    qputenv("APPDATA", home.toUtf8());
    installBenchSeams(QDir(home).filePath(QStringLiteral("bench.tvs")));
    datafolder::ensure();
    const QString catalog = datafolder::file(QStringLiteral("Tavelor.mdb"));

    fontConfig.wait();
    WindowRegistry windows;
    frmDemo w(windows);
    ScreenWatch shown(&w);
    shown.arm();
    if (!w.Form_Load({})) {
        std::fprintf(stderr, "the window did not start\n");
        return 2;
    }
    say(QStringLiteral("ready %1").arg(shown.shownBy(steadyNs())));
    shown.disarm();
    settle(100);

    InputStandIn input;
    for (int i = 0; i < fills; ++i) {
        timedSearch(w, input);
        timedRawRead(catalog);
    }
    say(QStringLiteral("peak_kb %1").arg(peakResidentKb()));
    say(QStringLiteral("heap_kb %1").arg(heapInUseKb()));
    if (replays > 0) {
        makeTimetable(w);
        for (int i = 0; i < replays; ++i)
            timedReplay(w);
    }
    return 0;
}

} // namespace bench
