// The catalog layer against SQLite's own LIKE: the same query over the same generated
// catalog, every row read into a course record. The layer runs the Jet pattern ("*")
// through its own like(); the baseline runs "%" through the built-in one, on a bare
// connection.

#include "catalog/catalog.h"
#include "catalog/course_reader.h"
#include "common/course_record.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

QString catalogFile(int rows) {
    return QStringLiteral(TAVELOR_BENCH_CATALOGS "/catalog_%1.mdb").arg(rows);
}

// One row in a hundred has this in its name.
const QString kNameSql = QStringLiteral("SELECT * FROM sugang WHERE name LIKE ? order by num");
// The Jet form puts "*" on both sides, which only the layer's own like() reads as a wildcard; the
// built-in form below is the same text with "%", so both sides match the same rows.
const QString kNameJet = QStringLiteral("*양자컴퓨팅*");
const QString kNameBuiltIn = QStringLiteral("%양자컴퓨팅%");
// Every row has an area with a group.
const QString kAreaSql = QStringLiteral("SELECT * FROM sugang WHERE nouse3 LIKE ? order by num");
// Same pair for the area column: anything, a spaced dash, anything.
const QString kAreaJet = QStringLiteral("* - *");
const QString kAreaBuiltIn = QStringLiteral("% - %");

// Opens the catalog once, then each iteration runs the query with the pattern as its one parameter
// and reads every row through a CourseReader built on the recordset, so query, like() and record
// building are all timed.
void runLayer(benchmark::State& state, const QString& sql, const QString& pattern) {
    auto db = catalog::Catalog::open(catalogFile(int(state.range(0))));
    // A missing file skips this benchmark at this size instead of failing the whole run.
    if (!db) {
        state.SkipWithError("catalog missing");
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) {
        catalog::Recordset rs = db->run({sql, {pattern}});
        const catalog::CourseReader reader(rs);
        for (; !rs.eof(); rs.moveNext()) {
            CourseRecord course = reader.read(rs);
            benchmark::DoNotOptimize(course);
            ++rows;
        }
    }
    // kAvgIterations divides the total by the run count, so rows is per run: 50000 rows with one
    // in a hundred matching gives 500.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

// The bench catalog opened with SQLite alone (no dialect), or null with the run skipped.
sqlite3* openBuiltIn(benchmark::State& state) {
    // Read-only, as the baseline never writes. sqlite3_open_v2 can return a handle even when it
    // fails, so it is closed before the skip.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(catalogFile(int(state.range(0))).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        state.SkipWithError("catalog missing");
        return nullptr;
    }
    return db;
}

// Prepares, binds, steps and finalizes inside every iteration, so preparing is timed each run, and
// copies every column as UTF-8 text into the record.
void runBuiltIn(benchmark::State& state, const QString& sql, const QString& pattern) {
    sqlite3* db = openBuiltIn(state);
    if (!db)
        return;
    const QByteArray text = sql.toUtf8();
    const QByteArray value = pattern.toUtf8();
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            CourseRecord course;
            // Columns are taken by position, so this relies on SELECT * giving the table's columns
            // in the record's field order.
            for (int i = 0; i < CourseRecord::FieldCount; ++i) {
                course.field(i) =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                      sqlite3_column_bytes(stmt, i));
            }
            benchmark::DoNotOptimize(course);
            ++rows;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

// The pattern alone: no rows leave the engine, so only like() is compared.
const QString kNameCountSql = QStringLiteral("SELECT count(*) FROM sugang WHERE name LIKE ?");

// count(*) yields one row, read once with value(0), so only the scan and like() on each name are
// timed.
void countLayer(benchmark::State& state, const QString& pattern) {
    auto db = catalog::Catalog::open(catalogFile(int(state.range(0))));
    if (!db) {
        state.SkipWithError("catalog missing");
        return;
    }
    for (auto _ : state) {
        catalog::Recordset rs = db->run({kNameCountSql, {pattern}});
        benchmark::DoNotOptimize(rs.value(0));
    }
}

// The built-in twin: one sqlite3_step reaches the single count row.
void countBuiltIn(benchmark::State& state, const QString& pattern) {
    sqlite3* db = openBuiltIn(state);
    if (!db)
        return;
    const QByteArray text = kNameCountSql.toUtf8();
    const QByteArray value = pattern.toUtf8();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        benchmark::DoNotOptimize(sqlite3_column_int(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

void BM_NameSearch_Layer(benchmark::State& state) {
    runLayer(state, kNameSql, kNameJet);
}
void BM_NameSearch_BuiltInLike(benchmark::State& state) {
    runBuiltIn(state, kNameSql, kNameBuiltIn);
}
void BM_AreaSearch_Layer(benchmark::State& state) {
    runLayer(state, kAreaSql, kAreaJet);
}
void BM_AreaSearch_BuiltInLike(benchmark::State& state) {
    runBuiltIn(state, kAreaSql, kAreaBuiltIn);
}

void BM_NamePatternOnly_Layer(benchmark::State& state) {
    countLayer(state, kNameJet);
}
void BM_NamePatternOnly_BuiltInLike(benchmark::State& state) {
    countBuiltIn(state, kNameBuiltIn);
}

} // namespace

// Both sizes for every benchmark, times in milliseconds; the argument comes back through
// state.range(0).
BENCHMARK(BM_NameSearch_Layer)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameSearch_BuiltInLike)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaSearch_Layer)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaSearch_BuiltInLike)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamePatternOnly_Layer)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamePatternOnly_BuiltInLike)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
