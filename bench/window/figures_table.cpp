#include "window/figures_table.h"

#include "window/child_runs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// Per run of the main window on the 50,000-row catalog; six fills in each of five
// runs make the thirty fills the stutter is counted over.
constexpr int FillsPerRun = 6;
constexpr int ReplaysPerRun = 5;

struct Fill {
    double firstRowsMs = 0;
    double wholeMs = 0;
    double longestWaitMs = 0;
    int rows = 0;
    double handlerMs = 0;
};

struct ChildFigures {
    double startupMs = -1;
    QList<Fill> fills;
    QList<double> rawMs;
    QList<double> replayMs;
    QList<double> replayCommandMs;
    int replayRows = 0;
    double peakMb = 0;
};

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

bool runChild(const QStringList& arguments, ChildFigures& out) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(arguments);
    QElapsedTimer clock;
    clock.start();
    child.start();
    if (!child.waitForStarted())
        return false;
    auto take = [&] {
        while (child.canReadLine()) {
            const QStringList f = QString::fromUtf8(child.readLine()).trimmed().split(u' ');
            const QString& kind = f.value(0);
            if (kind == u"ready" && out.startupMs < 0)
                out.startupMs = double(clock.nsecsElapsed()) / 1e6;
            else if (kind == u"fill")
                out.fills.append({f.value(1).toDouble(), f.value(2).toDouble(),
                                  f.value(3).toDouble(), f.value(4).toInt(),
                                  f.value(5).toDouble()});
            else if (kind == u"raw")
                out.rawMs.append(f.value(1).toDouble());
            else if (kind == u"replay") {
                out.replayMs.append(f.value(1).toDouble());
                out.replayCommandMs.append(f.value(3).toDouble());
                out.replayRows = f.value(2).toInt();
            } else if (kind == u"peak_kb")
                out.peakMb = f.value(1).toDouble() / 1024;
        }
    };
    while (child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(20);
        take();
    }
    take();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(arguments.join(u' ')),
                     child.readAllStandardError().constData());
        return false;
    }
    return true;
}

struct Kind {
    QList<ChildFigures> runs;

    QList<double> each(double ChildFigures::*field) const {
        QList<double> out;
        for (const ChildFigures& run : runs)
            out.append(run.*field);
        return out;
    }
    QList<Fill> allFills() const {
        QList<Fill> out;
        for (const ChildFigures& run : runs)
            out += run.fills;
        return out;
    }
    QList<double> fillsBy(double Fill::*field, bool firstOnly) const {
        QList<double> out;
        for (const ChildFigures& run : runs) {
            for (qsizetype i = 0; i < run.fills.size() && (!firstOnly || i == 0); ++i)
                out.append(run.fills[i].*field);
        }
        return out;
    }
    QList<double> raw() const {
        QList<double> out;
        for (const ChildFigures& run : runs)
            out += run.rawMs;
        return out;
    }
    QList<double> replays(QList<double> ChildFigures::*field) const {
        QList<double> out;
        for (const ChildFigures& run : runs)
            out += run.*field;
        return out;
    }
};

void row(const char* what, const QString& now, const char* goal) {
    std::printf("| %-62s | %-34s | %-18s |\n", what, qPrintable(now), goal);
}

QString msText(double value) {
    return QStringLiteral("%1 ms").arg(value, 0, 'f', 1);
}

QString times(double value) {
    return QStringLiteral("%1x").arg(value, 0, 'f', 2);
}

void printListing(const Kind& kind, const char* firstWhat, const char* wholeWhat,
                  const char* ratioWhat, const char* firstGoal, const char* wholeGoal,
                  const char* ratioGoal) {
    const double first = median(kind.fillsBy(&Fill::firstRowsMs, true));
    const double firstAny = median(kind.fillsBy(&Fill::firstRowsMs, false));
    const double whole = median(kind.fillsBy(&Fill::wholeMs, false));
    const double raw = median(kind.raw());
    row(firstWhat, QStringLiteral("%1 (any search %2)").arg(msText(first), msText(firstAny)),
        firstGoal);
    row(wholeWhat, msText(whole), wholeGoal);
    row(ratioWhat, QStringLiteral("%1 (raw %2)").arg(times(raw > 0 ? whole / raw : 0), msText(raw)),
        ratioGoal);
}

bool runWindow(const QString& rows, const QString& fills, const QString& replays,
               ChildFigures& out) {
    QTemporaryDir home;
    if (!prepareHome(home.path(), rows.toInt())) {
        std::fprintf(stderr, "no generated catalog of %s rows\n", qPrintable(rows));
        return false;
    }
    return runChild({QStringLiteral("--window"), rows, fills, replays, home.path()}, out);
}

} // namespace

int runAllAndPrintTable(int runs) {
    Kind bare;
    Kind small;
    Kind large;
    const QString fills = QString::number(FillsPerRun);
    for (int i = 0; i < runs; ++i) {
        ChildFigures b, s, l;
        if (!runChild({QStringLiteral("--bare")}, b) ||
            !runWindow(QStringLiteral("10000"), fills, QString::number(ReplaysPerRun), s) ||
            !runWindow(QStringLiteral("50000"), fills, QStringLiteral("0"), l))
            return 1;
        bare.runs.append(b);
        small.runs.append(s);
        large.runs.append(l);
        std::fprintf(stderr, "run %d of %d done\n", i + 1, runs);
    }

    const QList<Fill> largeFills = large.allFills();
    int over30 = 0;
    int over50 = 0;
    double worst = 0;
    for (const Fill& fill : largeFills) {
        over30 += fill.longestWaitMs > 30;
        over50 += fill.longestWaitMs > 50;
        worst = std::max(worst, fill.longestWaitMs);
    }
    const double startup = median(small.each(&ChildFigures::startupMs));
    const double bareStartup = median(bare.each(&ChildFigures::startupMs));
    const double peak = median(large.each(&ChildFigures::peakMb));
    const double barePeak = median(bare.each(&ChildFigures::peakMb));
    const int replayRows = small.runs.isEmpty() ? 0 : small.runs.first().replayRows;
    const int smallRows = small.allFills().isEmpty() ? 0 : small.allFills().first().rows;
    const int largeRows = largeFills.isEmpty() ? 0 : largeFills.first().rows;

    std::printf("\nMain window figures: medians of %d processes per kind, %d searches each "
                "(first rows of the first search of a session, and of any search).\n"
                "Rows listed: %d and %d; timetable replayed: %d courses.\n"
                "Start-up ends, for both windows, when the X server has taken the first "
                "picture.\n\n",
                runs, FillsPerRun, smallRows, largeRows, replayRows);
    row("what", QStringLiteral("now (median)"), "goal");
    std::printf("|%s|%s|%s|\n", std::string(64, '-').c_str(), std::string(36, '-').c_str(),
                std::string(20, '-').c_str());
    printListing(small, "first rows painted, whole-catalog search, 10,000 rows",
                 "whole 10,000-row listing, search press to filled list",
                 "the same listing / raw SQLite read of the same rows", "<= 15 ms", "<= 60 ms",
                 "<= 3x");
    printListing(large, "first rows painted, whole-catalog search, 50,000 rows",
                 "whole 50,000-row listing, search press to filled list",
                 "the same listing / raw SQLite read of the same rows", "", "", "<= 3x");
    row("50,000 rows: longest wait of a posted event during the fill",
        QStringLiteral("%1, worst %2, >30 in %3/%4, >50 in %5/%4")
            .arg(msText(median(large.fillsBy(&Fill::longestWaitMs, false))), msText(worst))
            .arg(over30)
            .arg(largeFills.size())
            .arg(over50),
        "<= 30 ms every fill");
    row("10,000 rows: longest wait of a posted event during the fill",
        msText(median(small.fillsBy(&Fill::longestWaitMs, false))), "");
    row("50,000 rows: the search press's own handler (old list cleared)",
        msText(median(large.fillsBy(&Fill::handlerMs, false))), "");
    row("replay of a saved 15-course timetable, painted",
        QStringLiteral("%1 (the command alone %2)")
            .arg(msText(median(small.replays(&ChildFigures::replayMs))),
                 msText(median(small.replays(&ChildFigures::replayCommandMs)))),
        "<= 15 ms");
    row("peak memory after listing 50,000 rows",
        QStringLiteral("%1 MB (bare Qt window %2 MB)")
            .arg(peak, 0, 'f', 0)
            .arg(barePeak, 0, 'f', 0),
        "<= 100 MB");
    row("start-up to ready with a catalog (10,000 rows)",
        QStringLiteral("%1 (%2 a bare Qt window, %3)")
            .arg(msText(startup), times(bareStartup > 0 ? startup / bareStartup : 0),
                 msText(bareStartup)),
        "<= 2x a bare window");
    return 0;
}

} // namespace bench
