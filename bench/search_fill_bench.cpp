// A search from the request to a filled result list, as the main window runs it: the
// catalog opened and its semester read, the query built and run, then the rows appended to
// the list in turns, each turn followed by the event loop's own work (the list view taking
// the rows in and painting them), with the count for the progress bar after the first.
//
// Besides the time of the whole search, each run reports the time of the query and of its
// count, when the first rows were on screen and the longest stretch without a turn of the
// event loop (the handler itself, or one turn with its painting): on average and at worst.

#include "catalog/catalog.h"
#include "catalog/catalog_stamp.h"
#include "common/course_list_row.h"
#include "platform/ui/vbalGrid.h"
#include "search/course_search_query.h"
#include "search/result_fill.h"
#include "search/search_rows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString catalogFile(int rows) {
    return QStringLiteral(TAVELOR_BENCH_CATALOGS "/catalog_%1.mdb").arg(rows);
}

void ensureApplication() {
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tavelor_bench";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the program: destroyed among the exit-time statics it would
    // outlive the state it tears down.
    new QApplication(argc, argv);
}

// The result list as the main window has it: fourteen columns, shown.
std::unique_ptr<platform::vbalGrid> resultList() {
    auto list = std::make_unique<platform::vbalGrid>();
    for (const char* key : CourseListRow::Keys)
        list->defineColumn(QString::fromLatin1(key), QString::fromLatin1(key), 80);
    list->resize(900, 400);
    list->show();
    QApplication::processEvents();
    return list;
}

using BuildSearch = search::CourseSearch (*)();

search::CourseSearch fewNames() {
    // One course in a hundred has this in its name.
    return search::textSearchQuery(QStringLiteral("양자컴퓨팅"), search::SearchMode::CourseName,
                                   {});
}

search::CourseSearch wholeCatalog() {
    search::SearchOptions options;
    options.areaText = QStringLiteral(":: 수강편람 전체 ::");
    return search::areaSearchQuery(options);
}

double msSince(const QElapsedTimer& clock, qint64 fromNs) {
    return double(clock.nsecsElapsed() - fromNs) / 1e6;
}

void runSearch(benchmark::State& state, BuildSearch build) {
    ensureApplication();
    const QString path = catalogFile(int(state.range(0)));
    if (!catalog::isCatalogPresent(path)) {
        state.SkipWithError("catalog missing");
        return;
    }
    const std::unique_ptr<platform::vbalGrid> list = resultList();
    double firstRows = 0;
    double longestBlock = 0;
    double worstFirstRows = 0;
    double worstBlock = 0;
    double longestTurn = 0;
    double openMs = 0;
    double queryMs = 0;
    double countMs = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::optional<catalog::Catalog> db = catalog::Catalog::open(path);
        benchmark::DoNotOptimize(catalog::readCatalogStamp(*db));
        openMs += msSince(clock, 0);
        const qint64 queryStart = clock.nsecsElapsed();
        search::SearchRows found = search::openSearchRows(*db, build());
        queryMs += msSince(clock, queryStart);
        list->clearRows();
        search::ResultFill fill(std::move(*found.rows), *list->listModel());
        double block = msSince(clock, 0);
        double first = 0;
        bool more = true;
        while (more) {
            const qint64 turnStart = clock.nsecsElapsed();
            more = fill.runTurn();
            longestTurn = std::max(longestTurn, msSince(clock, turnStart));
            QApplication::processEvents();
            block = std::max(block, msSince(clock, turnStart));
            if (first == 0) {
                first = msSince(clock, 0);
                // The count for the progress bar takes the turn after the first rows, when
                // they were not all the rows.
                if (more) {
                    const qint64 countStart = clock.nsecsElapsed();
                    benchmark::DoNotOptimize(search::countSearchRows(*db, found.lastQuery));
                    countMs += msSince(clock, countStart);
                    block = std::max(block, msSince(clock, countStart));
                }
            }
        }
        firstRows += first;
        longestBlock += block;
        worstFirstRows = std::max(worstFirstRows, first);
        worstBlock = std::max(worstBlock, block);
        rows += list->rows();
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
    const double runs = double(state.iterations());
    state.counters["open_ms"] = openMs / runs;
    state.counters["query_ms"] = queryMs / runs;
    state.counters["count_ms"] = countMs / runs;
    state.counters["first_rows_ms"] = firstRows / runs;
    state.counters["longest_block_ms"] = longestBlock / runs;
    state.counters["worst_first_rows_ms"] = worstFirstRows;
    state.counters["worst_block_ms"] = worstBlock;
    state.counters["worst_turn_ms"] = longestTurn;
}

void BM_SearchToList_FewNames(benchmark::State& state) {
    runSearch(state, fewNames);
}
void BM_SearchToList_WholeCatalog(benchmark::State& state) {
    runSearch(state, wholeCatalog);
}

} // namespace

BENCHMARK(BM_SearchToList_FewNames)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SearchToList_WholeCatalog)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
