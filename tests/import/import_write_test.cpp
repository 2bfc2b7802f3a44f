#include "import/import_write.h"
#include "import_fixture.h"

#include "catalog/catalog_file.h"
#include "catalog/connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using importtest::storedCourses;
using importtest::storedLoadRecords;

const QString Log = QStringLiteral("2014 1학기 교양과목 수강편람 (교양)");

CourseRecord numbered(const QString& num) {
    CourseRecord row;
    row.Num = num;
    row.Name = QStringLiteral("과목");
    return row;
}

class ImportWrite : public ::testing::Test, public importtest::CatalogFolder {};

TEST_F(ImportWrite, ARowTheCatalogRefusesUndoesTheWholeImport) {
    catalog::Connection(catalog::catalogPath(), catalog::Connection::Mode::ReadWrite)
        .execute("CREATE TRIGGER refuse BEFORE INSERT ON sugang WHEN NEW.Num = 'B' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    const auto result = import::writeImport({numbered("A"), numbered("B")}, Log);

    EXPECT_EQ(result.failure, import::catalogWriteFailed());
    EXPECT_TRUE(storedCourses().empty());
    EXPECT_TRUE(storedLoadRecords().empty());
}

TEST_F(ImportWrite, EveryApostropheBecomesAGraveAccentAndNullStaysNull) {
    CourseRecord row = numbered("A'1");
    row.prof = QStringLiteral("O'Brien");
    row.nouse3 = QStringLiteral("영역'");

    ASSERT_FALSE(import::writeImport({row}, "2014 1학기 '교양'").failure);

    const auto rows = storedCourses();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Num, "A`1");
    EXPECT_EQ(rows[0].prof, "O`Brien");
    EXPECT_EQ(rows[0].nouse3, "영역`");
    EXPECT_TRUE(rows[0].bigo.isNull());
    EXPECT_EQ(storedLoadRecords().at(0).first, "2014 1학기 `교양`");
}

TEST_F(ImportWrite, OnlyLoadRecordsThatNameASemester) {
    for (const QString& log : {QString(""), QString("   ()"), QString("09 1학기 x"),
                               QString("2014 여름학기 x"), QString("2014x1학기")}) {
        EXPECT_EQ(import::writeImport({numbered("A")}, log).failure, import::notACatalogFile())
            << log.toStdString();
    }
    EXPECT_EQ(import::writeImport({}, Log).failure, import::notACatalogFile());
    for (const QString& log :
         {QString("2014 2학기"), QString("2014 하계 계절학기"), QString("2014 동계 계절학기")})
        EXPECT_FALSE(import::writeImport({numbered(log)}, log).failure) << log.toStdString();
    EXPECT_EQ(storedLoadRecords().size(), 3u);
}

// What the engine does for the statements of every connection opened while this lives: the
// rows it steps through in whole-table scans, and its virtual-machine steps in all.
class EngineWork {
public:
    EngineWork() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch)); }
    ~EngineWork() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch)); }
    EngineWork(const EngineWork&) = delete;
    EngineWork& operator=(const EngineWork&) = delete;

    static inline long long scannedRows = 0;
    static inline long long steps = 0;

private:
    static int watch(sqlite3* db, char**, const sqlite3_api_routines*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &finished, nullptr);
        return SQLITE_OK;
    }
    static int finished(unsigned, void*, void* statement, void*) {
        auto* stmt = static_cast<sqlite3_stmt*>(statement);
        scannedRows += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        steps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
        return 0;
    }
};

std::vector<CourseRecord> numberedRows(int from, int count) {
    std::vector<CourseRecord> rows;
    for (int i = from; i < from + count; ++i)
        rows.push_back(numbered(QStringLiteral("K%1").arg(i)));
    return rows;
}

// Finding the rows a catalog already holds reads the catalog once, not once a row: the
// engine's work grows with the rows of the catalog and of the import, not with their product.
TEST_F(ImportWrite, TheDuplicateCheckReadsTheCatalogOnce) {
    ASSERT_FALSE(import::writeImport(numberedRows(0, 300), Log).failure);

    struct Work {
        long long scannedRows, steps;
    };
    auto import = [](const std::vector<CourseRecord>& rows, int added) {
        EngineWork work;
        EngineWork::scannedRows = EngineWork::steps = 0;
        const auto result = import::writeImport(rows, Log);
        EXPECT_FALSE(result.failure);
        EXPECT_EQ(result.added, added);
        return Work{EngineWork::scannedRows, EngineWork::steps};
    };
    // 300 new rows, and the 300 old ones again, which are left out.
    std::vector<CourseRecord> rows = numberedRows(300, 300);
    const std::vector<CourseRecord> old = numberedRows(0, 300);
    rows.insert(rows.end(), old.begin(), old.end());
    const Work small = import(rows, 300);
    EXPECT_LE(small.scannedRows, 600);

    // Twice the rows into a catalog twice as large: about twice the work, not four times.
    const auto all = storedCourses();
    rows = numberedRows(600, 600);
    rows.insert(rows.end(), all.begin(), all.end());
    const Work large = import(rows, 600);
    EXPECT_LE(large.scannedRows, 1200);
    EXPECT_LT(large.steps, 3 * small.steps);
    EXPECT_EQ(storedCourses().size(), 1200u);
}

// A row given twice in one import is written once; Null and an empty text are different.
TEST_F(ImportWrite, EqualRowsOfOneImportAreWrittenOnce) {
    CourseRecord blank = numbered("A");
    blank.nouse3 = QStringLiteral("");
    const auto result = import::writeImport({numbered("A"), numbered("A"), blank, blank}, Log);
    ASSERT_FALSE(result.failure);
    EXPECT_EQ(result.added, 2);
    const auto rows = storedCourses();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].nouse3.isNull());
    EXPECT_FALSE(rows[1].nouse3.isNull());
}

TEST(ImportWriteWithoutCatalog, IsRefused) {
    importtest::CatalogFolder folder;
    QFile::remove(catalog::catalogPath());
    EXPECT_EQ(import::writeImport({numbered("A")}, Log).failure, import::catalogMissing());
}

} // namespace
