#include "window/child_runs.h"

#include "app/ui/application.h"
#include "app/ui/frmDemo.h"
#include "app/ui/status_strip.h"
#include "common/data_folder.h"
#include "common/status_texts.h"
#include "platform/font_config_preload.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "search/course_search_query.h"
#include "window/bench_seams.h"
#include "window/input_stand_in.h"
#include "window/raw_read.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace bench {

namespace {

const QString WholeCatalog = QStringLiteral(":: 수강편람 전체 ::");
constexpr int TimetableCourses = 15;

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

// Notes when a widget has been painted: any paint, or the first one while a list holds rows.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, const QAbstractItemModel* rowsOf = nullptr)
        : widget_(widget), rowsOf_(rowsOf) {
        widget_->installEventFilter(this);
    }

    // From now on, the next qualifying paint is noted against the clock.
    void arm(const QElapsedTimer& clock) {
        clock_ = &clock;
        paintedAt_ = -1;
    }
    bool painted() const { return paintedAt_ >= 0; }
    qint64 paintedAt() const { return paintedAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint && clock_ && paintedAt_ < 0 &&
            (!rowsOf_ || rowsOf_->rowCount() > 0))
            paintedAt_ = clock_->nsecsElapsed();
        return false;
    }

private:
    QWidget* widget_;
    const QAbstractItemModel* rowsOf_;
    const QElapsedTimer* clock_ = nullptr;
    qint64 paintedAt_ = -1;
};

void waitUntilPainted(const PaintWatch& watch) {
    while (!watch.painted())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A window counts as up once the display has taken its picture. A round trip to the X server
// returns after the server has handled every request before it, the picture among them. The
// main window's start-up already waits for this when it paints its status texts; a bare
// window's paint only hands the picture over. Without an X display there is nothing to wait
// for.
void waitUntilDisplayed() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The event loop left to run for a while, so late paints and deleted objects are done with.
void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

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
// then the search button. Measured from the press to the end of the fill.
void timedSearch(frmDemo& w, InputStandIn& input) {
    auto* list = child<platform::vbalGrid>(w, "grdThis");
    auto* button = child<QAbstractButton>(w, "ButtonPlus2");
    auto* area = child<QComboBox>(w, "Combo1");
    area->setCurrentIndex(area->findText(WholeCatalog));
    PaintWatch firstRows(list->viewport(), list->model());

    QElapsedTimer clock;
    clock.start();
    firstRows.arm(clock);
    input.start();
    button->click();
    const qint64 handler = clock.nsecsElapsed();
    while (w.status().text() == statustexts::SearchingStatus)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 whole = clock.nsecsElapsed();
    input.stop();
    const int rows = list->rows();
    settle(100);
    say(QStringLiteral("fill %1 %2 %3 %4 %5")
            .arg(firstRows.painted() ? ms(firstRows.paintedAt()) : -1.0)
            .arg(ms(whole))
            .arg(input.longestWaitMs())
            .arg(rows)
            .arg(ms(handler)));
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

// Opening the saved timetable on an emptied one: from the menu command to the blocks
// painted.
void timedReplay(frmDemo& w) {
    auto* timetable = child<platform::vbalGrid>(w, "grdthis12");
    trigger(w, "mnufile_0"); // new
    settle(20);
    QElapsedTimer clock;
    clock.start();
    trigger(w, "mnufile_1"); // open
    const qint64 command = clock.nsecsElapsed();
    QCoreApplication::processEvents();
    const qint64 took = clock.nsecsElapsed();
    say(QStringLiteral("replay %1 %2 %3").arg(ms(took)).arg(timetable->rows()).arg(ms(command)));
}

} // namespace

int runBareWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    PaintWatch shown(&window);
    QElapsedTimer clock;
    clock.start();
    shown.arm(clock);
    window.show();
    waitUntilPainted(shown);
    waitUntilDisplayed();
    say(QStringLiteral("ready"));
    settle(100);
    say(QStringLiteral("peak_kb %1").arg(peakResidentKb()));
    return 0;
}

bool prepareHome(const QString& home, int catalogRows) {
    qputenv("APPDATA", home.toUtf8());
    if (!datafolder::ensure())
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
    QApplication application(argc, argv);
    app::prepareApplication(application);
    QTemporaryDir ownHome;
    const QString home = preparedHome.isEmpty() ? ownHome.path() : preparedHome;
    if (preparedHome.isEmpty() && !prepareHome(home, catalogRows)) {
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
    PaintWatch shown(&w);
    QElapsedTimer clock;
    clock.start();
    shown.arm(clock);
    if (!w.Form_Load({})) {
        std::fprintf(stderr, "the window did not start\n");
        return 2;
    }
    waitUntilPainted(shown);
    waitUntilDisplayed();
    say(QStringLiteral("ready"));
    settle(200);

    InputStandIn input;
    for (int i = 0; i < fills; ++i) {
        timedSearch(w, input);
        timedRawRead(catalog);
    }
    say(QStringLiteral("peak_kb %1").arg(peakResidentKb()));
    if (replays > 0) {
        makeTimetable(w);
        for (int i = 0; i < replays; ++i)
            timedReplay(w);
    }
    return 0;
}

} // namespace bench
