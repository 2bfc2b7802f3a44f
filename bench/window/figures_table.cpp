/*
 * Runs the benchmark's child processes and turns what they print into a table of medians checked
 * against goals. runAllAndPrintTable() starts a VersionPageServer, then calls runTable() once per
 * table. In each run, runTable() starts the bare window's program and then the main window on the
 * 10,000-, 50,000- and 100,000-row catalogs, and finally on 50,000 rows again under a Load. The
 * main window is reached through runWindow(), which prepares a temporary data folder and reruns
 * this program with --window. runChild() parses each child's stdout into a ChildFigures, grouped
 * per kind in a Kind inside a Table. figures() gives each printed line as a Figure whose value
 * function reduces one Table to a number, and the printing loop takes that number's median,
 * minimum and maximum over the tables.
 */
#include "window/figures_table.h"

#include "screen/on_screen.h"
#include "window/child_runs.h"
#include "window/version_page_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

namespace {

// Searches in each run of the main window, the first of them the session's first; five
// replays in each run on the 10,000-row catalog.
constexpr int FillsPerRun = 6;
constexpr int ReplaysPerRun = 5;

// Looked up beside this program's own file in runTable(), not on the search path.
const QString BareWindowProgram = QStringLiteral("tavelor_bare_window");

// One "fill" line of a child. runChild() fills it by position, in the order the line gives its
// fields, so a new field must go in the same place in both.
struct Fill {
    double firstRowsMs = 0;
    double wholeMs = 0;
    double longestWaitMs = 0;
    int rows = 0;
    double handlerMs = 0;
    double picturesAfterTurns = 0;
};

// Everything one child reported. startupMs stays -1 when no ready line came. fills and rawMs keep
// the child's order, so index 0 is the session's first search. replayRows is overwritten by each
// replay line.
struct ChildFigures {
    double startupMs = -1;
    QList<Fill> fills;
    QList<double> rawMs;
    QList<double> replayMs;
    QList<double> replayCommandMs;
    int replayRows = 0;
    double peakMb = 0;
    double heapKb = 0;
};

// Sorts its own copy, so the caller's list keeps its order. With an odd count it gives the middle
// value, e.g. {3,1,2} gives 2. With an even count it gives the mean of the two middle values, e.g.
// {4,1,3,2} gives (2+3)/2 = 2.5. An empty list gives 0.
double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Gives 0 instead of dividing when the denominator is zero or negative, so a kind without figures
// prints 0x rather than infinity or NaN.
double ratio(double over, double under) {
    return under > 0 ? over / under : 0;
}

// Start-up runs from just before the process is started to the moment (on the machine's
// steady clock, shared by both processes) the child's X server took its picture.
bool runChild(const QString& program, const QStringList& arguments, ChildFigures& out) {
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    // Taken before start() so the launch itself counts in start-up; the child's ready value is on
    // the same steady clock, so the difference is nanoseconds from launch to the picture.
    const qint64 started = steadyNs();
    child.start();
    if (!child.waitForStarted())
        return false;
    // Parses every complete line buffered so far; a partial line waits for its newline. Fields are
    // split on single spaces and dispatched on the first word. A missing field reads as an empty
    // string and converts to 0, and unknown words are ignored.
    auto take = [&] {
        while (child.canReadLine()) {
            const QStringList f = QString::fromUtf8(child.readLine()).trimmed().split(u' ');
            const QString& kind = f.value(0);
            if (kind == u"ready")
                out.startupMs = ms(f.value(1).toLongLong() - started);
            else if (kind == u"fill")
                out.fills.append({f.value(1).toDouble(), f.value(2).toDouble(),
                                  f.value(3).toDouble(), f.value(4).toInt(), f.value(5).toDouble(),
                                  f.value(6).toDouble()});
            else if (kind == u"raw")
                out.rawMs.append(f.value(1).toDouble());
            else if (kind == u"replay") {
                // A replay line gives its ms, the timetable rows and the command's ms in that
                // order, hence fields 1 and 3 go to the lists and field 2 to replayRows.
                out.replayMs.append(f.value(1).toDouble());
                out.replayCommandMs.append(f.value(3).toDouble());
                out.replayRows = f.value(2).toInt();
            } else if (kind == u"peak_kb")
                out.peakMb = f.value(1).toDouble() / 1024;
            else if (kind == u"heap_kb")
                out.heapKb = f.value(1).toDouble();
        }
    };
    // Wakes at least every 20 ms, so the loop notices the exit even without output. The take()
    // after the loop catches lines that arrived together with the exit.
    while (child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(20);
        take();
    }
    take();
    // A crash or a non-zero exit fails the whole table and prints the child's stderr. Figures
    // already parsed stay in `out`.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed:\n%s\n", qPrintable(program),
                     qPrintable(arguments.join(u' ')), child.readAllStandardError().constData());
        return false;
    }
    return true;
}

QString ownProgram() {
    return QCoreApplication::applicationFilePath();
}

// Each child gets a fresh temporary data folder, prepared here before the process starts. The
// QTemporaryDir outlives the child because runChild() returns only after the exit.
bool runWindow(int rows, int replays, const QUrl& versionPage, ChildFigures& out) {
    QTemporaryDir home;
    if (!prepareHome(home.path(), rows, versionPage)) {
        std::fprintf(stderr, "no generated catalog of %d rows\n", rows);
        return false;
    }
    return runChild(ownProgram(),
                    {QStringLiteral("--window"), QString::number(rows),
                     QString::number(FillsPerRun), QString::number(replays), home.path()},
                    out);
}

// Half the machine's cores kept busy while it lives, each by a process of its own that
// does nothing but count.
class Load {
public:
    // Half the ideal thread count, at least one: 8 cores give 4 spinners, 1 core still gives 1.
    static int processes() { return std::max(1, QThread::idealThreadCount() / 2); }

    // Each spinner is this program run with --spin. Waiting for each one to start puts the load in
    // place before the measured child begins.
    Load() {
        for (int i = 0; i < processes(); ++i) {
            auto& spinner = spinners_.emplace_back(std::make_unique<QProcess>());
            spinner->start(ownProgram(), {QStringLiteral("--spin")});
            spinner->waitForStarted();
        }
    }
    // kill() is needed because spin() never returns. Waiting afterwards keeps the spinners from
    // outliving the loaded run.
    ~Load() {
        for (auto& spinner : spinners_) {
            spinner->kill();
            spinner->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> spinners_;
};

enum class Searches { First, Later };

// One kind of run, `runs` times within one table.
struct Kind {
    QList<ChildFigures> runs;

    // One scalar field of every run, in run order, chosen by a member pointer such as
    // &ChildFigures::startupMs.
    QList<double> each(double ChildFigures::*field) const {
        QList<double> out;
        for (const ChildFigures& run : runs)
            out.append(run.*field);
        return out;
    }
    // The session's first search of each run, or all its later ones.
    QList<double> fills(double Fill::*field, Searches which) const {
        QList<double> out;
        for (const ChildFigures& run : runs) {
            for (qsizetype i = 0; i < run.fills.size(); ++i) {
                if ((i == 0) == (which == Searches::First))
                    out.append(run.fills[i].*field);
            }
        }
        return out;
    }
    double fillMedian(double Fill::*field, Searches which) const {
        return median(fills(field, which));
    }
    // The longest waits of every fill, the first search and the later ones together.
    QList<double> waits() const {
        return fills(&Fill::longestWaitMs, Searches::First) +
               fills(&Fill::longestWaitMs, Searches::Later);
    }
    // Counts waits strictly above the limit, so a wait of exactly 30 ms does not count against a
    // 30 ms limit.
    int waitsOver(double limitMs) const {
        const QList<double> all = waits();
        return int(std::count_if(all.cbegin(), all.cend(),
                                 [limitMs](double wait) { return wait > limitMs; }));
    }
    double worstWait() const {
        const QList<double> all = waits();
        return all.isEmpty() ? 0 : *std::max_element(all.cbegin(), all.cend());
    }
    double rawMedian() const {
        QList<double> out;
        for (const ChildFigures& run : runs)
            out += run.rawMs.mid(1); // read after a later search, like the listings compared
        return median(out);
    }
    // Concatenates a list field over all runs, e.g. 5 replays in each of 5 runs give 25 values for
    // one median.
    QList<double> replays(QList<double> ChildFigures::*field) const {
        QList<double> out;
        for (const ChildFigures& run : runs)
            out += run.*field;
        return out;
    }
    // Taken from the first run's first fill. It is 0 when there are no runs or no fills, and
    // ratio() then turns a division by it into 0.
    int rows() const {
        return runs.isEmpty() || runs.first().fills.isEmpty() ? 0 : runs.first().fills.first().rows;
    }
};

// One whole table holding all runs of each kind. Each figure reduces one Table to one number, and
// the printed figure is the median of those numbers over the tables.
struct Table {
    Kind bare;
    Kind small;  // 10,000 rows, with the replays
    Kind large;  // 50,000 rows
    Kind loaded; // 50,000 rows, half the cores busy
    Kind huge;   // 100,000 rows
};

enum class Unit { Ms, Times, Mb, Kb, Count };

// One line of the table: its value in each table, and its goal.
struct Figure {
    QString what;
    Unit unit;
    std::function<double(const Table&)> value;
    QString goal;
    // Met when the median over the tables is at most this (or, for counts, every table's).
    double limit = -1;
};

// NaN prints as n/a and counts print without decimals. Each other unit has a fixed number of
// decimals.
QString number(double value, Unit unit) {
    if (std::isnan(value))
        return QStringLiteral("n/a");
    switch (unit) {
    case Unit::Ms:
        return QStringLiteral("%1 ms").arg(value, 0, 'f', 1);
    case Unit::Times:
        return QStringLiteral("%1x").arg(value, 0, 'f', 2);
    case Unit::Mb:
        return QStringLiteral("%1 MB").arg(value, 0, 'f', 1);
    case Unit::Kb:
        return QStringLiteral("%1 KB").arg(value, 0, 'f', 3);
    case Unit::Count:
        return QString::number(value, 'f', 0);
    }
    return {};
}

// The table's lines; `fills` is the number of searches of one kind in one table.
QList<Figure> figures(int fills) {
    using S = Searches;
    using Value = std::function<double(const Table&)>;
    QList<Figure> out;
    const auto heading = [&](const QString& what) { out.append({what, Unit::Count, {}, {}}); };
    const auto add = [&](const QString& what, Unit unit, Value value, const QString& goal = {},
                         double limit = -1) {
        out.append({QStringLiteral("  ") + what, unit, std::move(value), goal, limit});
    };
    // Turns a kind, a Fill field and First or Later into a value function giving that kind's
    // median of that field.
    const auto fill = [](Kind Table::*kind, double Fill::*field, S which) -> Value {
        return [=](const Table& t) { return (t.*kind).fillMedian(field, which); };
    };
    // First rows and whole listings, the first search of a session apart from the later ones.
    const auto listing = [&](Kind Table::*kind, bool firstRowsGoal) {
        // When asked, both first-rows lines carry the 15 ms goal. The whole-listing lines never
        // have one.
        const QString goal = firstRowsGoal ? QStringLiteral("<= 15 ms") : QString();
        const double limit = firstRowsGoal ? 15 : -1;
        add("first rows on screen, the session's first search", Unit::Ms,
            fill(kind, &Fill::firstRowsMs, S::First), goal, limit);
        add("first rows on screen, later searches", Unit::Ms,
            fill(kind, &Fill::firstRowsMs, S::Later), goal, limit);
        add("whole listing on screen, the session's first search", Unit::Ms,
            fill(kind, &Fill::wholeMs, S::First));
        add("whole listing on screen, later searches", Unit::Ms,
            fill(kind, &Fill::wholeMs, S::Later));
    };
    // A later whole listing is divided by the median raw read, e.g. 30 ms over 12 ms gives 2.5x,
    // just met. With goals false the same lines print with nothing to meet.
    const auto ratios = [&](Kind Table::*kind, bool goals) {
        add("raw SQLite read of the same rows", Unit::Ms,
            [=](const Table& t) { return (t.*kind).rawMedian(); });
        add(
            "later listing / raw read", Unit::Times,
            [=](const Table& t) {
                return ratio((t.*kind).fillMedian(&Fill::wholeMs, S::Later), (t.*kind).rawMedian());
            },
            goals ? QStringLiteral("<= 2.5x") : QString(), goals ? 2.5 : -1);
        add(
            "the session's first listing / a later one", Unit::Times,
            [=](const Table& t) {
                return ratio((t.*kind).fillMedian(&Fill::wholeMs, S::First),
                             (t.*kind).fillMedian(&Fill::wholeMs, S::Later));
            },
            goals ? QStringLiteral("<= 1.5x") : QString(), goals ? 1.5 : -1);
    };
    // How long the student's input could have waited during the fills.
    const auto waits = [&](Kind Table::*kind, double limitMs) {
        add("longest wait of a posted event in a fill", Unit::Ms,
            [=](const Table& t) { return median((t.*kind).waits()); });
        add("worst wait of a posted event in any fill", Unit::Ms,
            [=](const Table& t) { return (t.*kind).worstWait(); });
        // The count goal of 0 is checked against the highest table's count, so one fill over the
        // limit in any table fails it.
        add(
            QStringLiteral("fills with a wait over %1 ms, of %2 per table").arg(limitMs).arg(fills),
            Unit::Count, [=](const Table& t) { return double((t.*kind).waitsOver(limitMs)); },
            QStringLiteral("0 in every table"), 0);
    };
    const auto startupMs = [](const Kind& kind) {
        return median(kind.each(&ChildFigures::startupMs));
    };
    const auto heapKb = [](const Kind& kind) { return median(kind.each(&ChildFigures::heapKb)); };

    heading("START-UP");
    add("main window, 10,000-row catalog, real version request", Unit::Ms,
        [=](const Table& t) { return startupMs(t.small); });
    add("bare Qt window, a program of its own", Unit::Ms,
        [=](const Table& t) { return startupMs(t.bare); });
    // Main-window start-up on 10,000 rows over the bare window's, e.g. 300 ms over 160 ms gives
    // 1.88x, within 2x.
    add(
        "main window / bare window", Unit::Times,
        [=](const Table& t) { return ratio(startupMs(t.small), startupMs(t.bare)); }, "<= 2x", 2);

    heading("10,000 ROWS");
    listing(&Table::small, true);
    ratios(&Table::small, true);
    add("pictures of the list after the fill's last turn", Unit::Count,
        fill(&Table::small, &Fill::picturesAfterTurns, S::Later));
    add("longest wait of a posted event in a fill", Unit::Ms,
        [](const Table& t) { return median(t.small.waits()); });
    add(
        "replay of a saved 15-course timetable, on screen", Unit::Ms,
        [](const Table& t) { return median(t.small.replays(&ChildFigures::replayMs)); }, "<= 15 ms",
        15);
    add("  the replay's command alone, before its pictures", Unit::Ms,
        [](const Table& t) { return median(t.small.replays(&ChildFigures::replayCommandMs)); });

    heading("50,000 ROWS, QUIET");
    listing(&Table::large, true);
    ratios(&Table::large, false);
    add("the search press's own handler (old list cleared)", Unit::Ms,
        fill(&Table::large, &Fill::handlerMs, S::Later));
    waits(&Table::large, 30);

    // Uses the same count the Load in runTable() starts, so the heading names the real number of
    // spinners.
    const QString busy = QString::number(Load::processes());
    heading("50,000 ROWS, " + busy + " CORES BUSY (" + busy + " busy-loop processes)");
    add("whole listing on screen, later searches", Unit::Ms,
        fill(&Table::loaded, &Fill::wholeMs, S::Later));
    waits(&Table::loaded, 50);

    heading("100,000 ROWS, MEMORY");
    listing(&Table::huge, false);
    add(
        "peak memory after six searches", Unit::Mb,
        [](const Table& t) { return median(t.huge.each(&ChildFigures::peakMb)); }, "<= 100 MB",
        100);
    add("heap in use with the rows listed", Unit::Mb,
        [=](const Table& t) { return heapKb(t.huge) / 1024; });
    add(
        "heap a row: (100,000-row heap - 10,000-row heap) / rows between", Unit::Kb,
        [=](const Table& t) {
            // An allocator without the counts (a sanitized build) reports none.
            if (heapKb(t.huge) <= 0 || heapKb(t.small) <= 0)
                return std::nan("");
            // Heap growth per row between the two catalogs. For example, 30,000 KB at 100,000 rows
            // and 10,000 KB at 10,000 rows give 20,000 / 90,000 = 0.222 KB a row.
            return ratio(heapKb(t.huge) - heapKb(t.small), t.huge.rows() - t.small.rows());
        },
        "<= 0.25 KB", 0.25);
    add("peak memory of the bare window", Unit::Mb,
        [](const Table& t) { return median(t.bare.each(&ChildFigures::peakMb)); });
    return out;
}

// Each run starts one child of each kind in turn, and any failure abandons the table. A run's
// figures are appended only when all five of its children succeeded.
bool runTable(const QUrl& versionPage, int runs, Table& table) {
    const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath(BareWindowProgram);
    for (int i = 0; i < runs; ++i) {
        ChildFigures b, s, l, busy, h;
        if (!runChild(bare, {}, b) || !runWindow(10000, ReplaysPerRun, versionPage, s) ||
            !runWindow(50000, 0, versionPage, l) || !runWindow(100000, 0, versionPage, h))
            return false;
        {
            // The Load is scoped to this block, so its spinners are killed before the next run's
            // children start.
            Load load;
            if (!runWindow(50000, 0, versionPage, busy))
                return false;
        }
        table.bare.runs.append(b);
        table.small.runs.append(s);
        table.large.runs.append(l);
        table.loaded.runs.append(busy);
        table.huge.runs.append(h);
    }
    return true;
}

// One table row with fixed column widths. The separator row below the header uses these widths
// plus the two padding spaces, e.g. 66 + 2 = 68.
void line(const QString& what, const QString& now, const QString& spread, const QString& goal,
          const QString& met) {
    std::printf("| %-66s | %-11s | %-21s | %-16s | %-4s |\n", qPrintable(what), qPrintable(now),
                qPrintable(spread), qPrintable(goal), qPrintable(met));
}

} // namespace

void spin() {
    // volatile keeps the compiler from dropping the loop's work, so the core stays busy.
    volatile unsigned long count = 0;
    for (;;)
        count = count + 1;
}

int runAllAndPrintTable(int runs, int tables) {
    VersionPageServer server;
    // An empty url means the server could not listen, so no run is started.
    if (server.url().isEmpty()) {
        std::fprintf(stderr, "the version page cannot be served on 127.0.0.1\n");
        return 1;
    }
    QList<Table> done;
    for (int t = 0; t < tables; ++t) {
        Table table;
        if (!runTable(server.url(), runs, table))
            return 1;
        done.append(table);
        std::fprintf(stderr, "table %d of %d done\n", t + 1, tables);
    }
    const Table& first = done.first();
    // Counts the four main-window children per run for the header's comparison with
    // server.requests(). The bare window's runs are not among them.
    const int windowRuns = 4 * runs * tables;

    std::printf(
        "\nMain window figures: %d tables of %d processes per kind, %d searches in each process "
        "(the first the session's first search).\n"
        "Each figure is the median over the tables of each table's median; the spread is the "
        "lowest and highest table median.\n"
        "Every figure ends when the X server has taken the picture that shows it.\n"
        "Rows listed: %d, %d and %d; timetable replayed: %d courses; version pages served: "
        "%d of %d start-ups.\n\n",
        tables, runs, FillsPerRun, first.small.rows(), first.large.rows(), first.huge.rows(),
        first.small.runs.isEmpty() ? 0 : first.small.runs.first().replayRows, server.requests(),
        windowRuns);
    line(QStringLiteral("what"), QStringLiteral("median"), QStringLiteral("spread (min-max)"),
         QStringLiteral("goal"), QStringLiteral("met"));
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(68, '-').c_str(), std::string(13, '-').c_str(),
                std::string(23, '-').c_str(), std::string(18, '-').c_str(),
                std::string(6, '-').c_str());
    // figures() gets the number of searches of one kind in one table, e.g. 5 runs times 6 fills
    // gives 30, which the waits lines print.
    for (const Figure& figure : figures(runs * FillsPerRun)) {
        if (!figure.value) {
            line(figure.what, {}, {}, {}, {});
            continue;
        }
        QList<double> values;
        for (const Table& table : done)
            values.append(figure.value(table));
        const double mid = median(values);
        const double low = *std::min_element(values.cbegin(), values.cend());
        const double high = *std::max_element(values.cbegin(), values.cend());
        QString met;
        // A count is met only when the highest table is within the limit, while other units
        // compare the median. A missing limit or a NaN median leaves the met column empty.
        if (figure.limit >= 0 && !std::isnan(mid))
            met = (figure.unit == Unit::Count ? high : mid) <= figure.limit ? QStringLiteral("yes")
                                                                            : QStringLiteral("NO");
        line(figure.what, number(mid, figure.unit),
             number(low, figure.unit) + " - " + number(high, figure.unit), figure.goal, met);
    }
    return 0;
}

} // namespace bench
