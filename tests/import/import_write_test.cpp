#include "import/import_write.h"
#include "import_fixture.h"

#include "catalog/catalog_file.h"
#include "catalog/connection.h"

#include <gtest/gtest.h>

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

TEST(ImportWriteWithoutCatalog, IsRefused) {
    importtest::CatalogFolder folder;
    QFile::remove(catalog::catalogPath());
    EXPECT_EQ(import::writeImport({numbered("A")}, Log).failure, import::catalogMissing());
}

} // namespace
