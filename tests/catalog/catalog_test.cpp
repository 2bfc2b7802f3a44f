/*
 * Exercises the read side of the catalog: telling a real catalog from other files, opening it
 * read-only, moving through a Recordset, reading course rows, and the helpers for lookup, areas,
 * the load stamp and row counts. Every test writes its file through the fixture's writeCatalogFile
 * or writeBytes into a fresh temporary folder, then opens it with Catalog::open, which yields no
 * value for anything that is not a catalog. Queries are given as a text with bound values, and
 * failures surface as catalog::DatabaseError.
 */
#include "catalog/area_list.h"
#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "catalog/catalog_stamp.h"
#include "catalog/connection.h"
#include "catalog/course_reader.h"
#include "catalog/database_error.h"
#include "catalog_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace catalogtest;

namespace {

class CatalogTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Tavelor.mdb")); }
    // Hidden files are listed too, so a journal left beside the catalog would change the listing.
    QStringList folderContents() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir;
};

TEST_F(CatalogTest, AnythingButACatalogCountsAsMissingAndIsLeftAlone) {
    const QString other = dir.filePath(QStringLiteral("other.db"));
    {
        // A separate file gets only the sugang table, giving an SQLite database that lacks the log
        // table.
        catalog::Connection db(other, catalog::Connection::Mode::Create);
        db.execute(QStringLiteral("CREATE TABLE sugang (Num TEXT)"));
    }
    const QByteArray halfCatalog = readBytes(other);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"an empty file", QByteArray()},
        {"garbage", QByteArray("Standard Jet DB\0\0garbage", 24).repeated(200)},
        {"text", QByteArray("SQLite format 3")},
        {"an SQLite file without log", halfCatalog},
    };
    // Each case overwrites the catalog path; checking and opening must leave both the bytes and
    // the folder listing as they were.
    for (const auto& c : cases) {
        writeBytes(path(), c.bytes);
        const QStringList before = folderContents();
        EXPECT_FALSE(catalog::isCatalogPresent(path())) << c.what;
        EXPECT_FALSE(catalog::Catalog::open(path()).has_value()) << c.what;
        EXPECT_EQ(readBytes(path()), c.bytes) << c.what;
        EXPECT_EQ(folderContents(), before) << c.what; // no journal, no new file
    }
}

// A search reads its rows while a second thread counts them on a connection of its own; with
// the engine's memory statistics on, every page either of them loads waits on one lock.
TEST_F(CatalogTest, ConnectionsKeepNoSharedMemoryStatistics) {
    catalog::Connection db(path(), catalog::Connection::Mode::Create);
    db.execute(QStringLiteral("CREATE TABLE sugang (Num TEXT)"));
    db.execute(QStringLiteral("INSERT INTO sugang VALUES ('1')"));
    // Both counters read zero only while the engine keeps no memory statistics; if it kept them,
    // the work above would raise them.
    EXPECT_EQ(sqlite3_memory_used(), 0);
    EXPECT_EQ(sqlite3_memory_highwater(0), 0);
}

TEST_F(CatalogTest, MissingFileOrFolderIsNotCreated) {
    EXPECT_FALSE(catalog::isCatalogPresent(path()));
    EXPECT_FALSE(QFileInfo::exists(path()));
    // A folder with the catalog's name must not be taken for a catalog.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tavelor.mdb")));
    EXPECT_FALSE(catalog::isCatalogPresent(path()));
}

TEST_F(CatalogTest, OpensReadOnly) {
    writeCatalogFile(path(), {course(QStringLiteral("001-01"))}, {QStringLiteral("2014 1학기 x")});
    const QByteArray before = readBytes(path());
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);
    // An opened catalog rejects writes, and a bad statement throws instead of giving an empty
    // recordset.
    EXPECT_THROW(db->run({QStringLiteral("DELETE FROM sugang"), {}}), catalog::DatabaseError);
    EXPECT_THROW(db->run({QStringLiteral("SELECT * FROM nosuchtable"), {}}),
                 catalog::DatabaseError);
    EXPECT_THROW(db->run({QStringLiteral("SELECT * FROM sugang WHERE num = ?"), {}}),
                 catalog::DatabaseError); // a value missing for its placeholder
    db->close();
    // The failed statements and the close leave the file unchanged byte for byte.
    EXPECT_EQ(readBytes(path()), before);
}

TEST_F(CatalogTest, RecordsetMovesAndFields) {
    CourseRecord nullArea = course(QStringLiteral("002-01"), QStringLiteral("둘째"));
    // The second row's area is Null, to check how value and text report it.
    nullArea.nouse3 = QString();
    writeCatalogFile(path(),
                     {course(QStringLiteral("001-01"), QStringLiteral("첫째")), nullArea,
                      course(QStringLiteral("003-01"), QStringLiteral("셋째"))},
                     {});
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);

    catalog::Recordset empty =
        db->run({QStringLiteral("SELECT * FROM sugang WHERE num = ?"), {QStringLiteral("x")}});
    EXPECT_TRUE(empty.isEmpty());
    // An empty recordset is at both ends at once, and reading a field there throws.
    EXPECT_TRUE(empty.bof() && empty.eof());
    EXPECT_THROW(empty.value(u"num"), catalog::DatabaseError);

    catalog::Recordset rs = db->run({QStringLiteral("SELECT * FROM sugang order by num"), {}});
    ASSERT_FALSE(rs.isEmpty());
    EXPECT_FALSE(rs.bof());
    // Field names without regard to case.
    EXPECT_EQ(rs.text(u"NUM"), QStringLiteral("001-01"));
    EXPECT_EQ(rs.text(u"num"), QStringLiteral("001-01"));
    EXPECT_EQ(rs.text(u"Name"), QStringLiteral("첫째"));
    EXPECT_THROW(rs.value(u"nosuchfield"), catalog::DatabaseError);
    rs.moveNext();
    // value gives nullopt for a Null field, and text turns it into a null QString, not an empty
    // one.
    EXPECT_EQ(rs.value(u"nouse3"), std::nullopt);
    EXPECT_TRUE(rs.text(u"nouse3").isNull());
    rs.moveLast();
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(u"num"), QStringLiteral("003-01"));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.moveNext(); // past the end it stays there
    EXPECT_TRUE(rs.eof());
    rs.moveFirst();
    EXPECT_EQ(rs.text(u"num"), QStringLiteral("001-01"));

    // A recordset keeps its database open: a search holds only the recordset while it fills.
    db->close();
    db.reset();
    rs.moveNext();
    EXPECT_EQ(rs.text(u"num"), QStringLiteral("002-01"));
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    EXPECT_TRUE(rs.eof());
}

TEST_F(CatalogTest, CourseReaderReadsAllTwentyFields) {
    CourseRecord row;
    // Each field holds v and its index, so a misplaced column shows as a wrong number; bigo2 is
    // Null to check that Null survives the round trip.
    for (int i = 0; i < CourseRecord::FieldCount; ++i)
        row.field(i) = QStringLiteral("v%1").arg(i);
    row.bigo2 = QString();
    writeCatalogFile(path(), {row}, {});
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);
    // Num is field 1, so v1 is the number the lookup binds.
    catalog::Recordset rs = db->run(catalog::courseLookupQuery(QStringLiteral("v1")));
    ASSERT_FALSE(rs.isEmpty());
    // The reader is built from the recordset and then reads its current row.
    EXPECT_EQ(catalog::CourseReader(rs).read(rs), row);

    // A query that gives fewer fields reads the others as Null.
    catalog::Recordset names = db->run({QStringLiteral("SELECT name FROM sugang"), {}});
    const CourseRecord partial = catalog::CourseReader(names).read(names);
    // Name is field 3, hence v3.
    EXPECT_EQ(partial.Name, QStringLiteral("v3"));
    EXPECT_TRUE(partial.Num.isNull());
}

TEST_F(CatalogTest, CourseLookupBindsTheNumber) {
    // The third number holds a backtick; looking it up with an apostrophe must not match, since
    // the bound value is compared as given.
    writeCatalogFile(path(),
                     {course(QStringLiteral("012005-01")), course(QStringLiteral("012005-02")),
                      course(QStringLiteral("01`2-01"))},
                     {});
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);
    auto found = [&](const QString& number) {
        catalog::Recordset rs = db->run(catalog::courseLookupQuery(number));
        QStringList numbers;
        for (; !rs.eof(); rs.moveNext())
            numbers << rs.text(u"num");
        return numbers;
    };
    EXPECT_EQ(found(QStringLiteral("012005-02")), QStringList{QStringLiteral("012005-02")});
    // A "'" from a timetable file is a character of the value, never the end of a text.
    EXPECT_EQ(found(QStringLiteral("01'2-01")), QStringList());
    // A text shaped like an SQL condition is bound as one value and matches nothing.
    EXPECT_EQ(found(QStringLiteral("x' OR '1'='1")), QStringList());
    // A star is no wildcard in a lookup, so no number matches.
    EXPECT_EQ(found(QStringLiteral("012005-0*")), QStringList());
}

TEST_F(CatalogTest, AreaListIsAscendingWithoutNull) {
    CourseRecord nullArea = course(QStringLiteral("4"));
    nullArea.nouse3 = QString();
    // A duplicate area, a Null one and two distinct names out of order.
    writeCatalogFile(path(),
                     {course(QStringLiteral("1"), {}, QStringLiteral("일반교양 - 인문계열")),
                      nullArea, course(QStringLiteral("2"), {}, QStringLiteral("교직")),
                      course(QStringLiteral("3"), {}, QStringLiteral("일반교양 - 인문계열"))},
                     {});
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);
    // Duplicates collapse, the Null is left out, and the rest come out ascending.
    EXPECT_EQ(catalog::readAreaList(*db),
              (QStringList{QStringLiteral("교직"), QStringLiteral("일반교양 - 인문계열")}));

    // A table whose only area is Null gives an empty list, while a table with no rows at all gives
    // nullopt.
    writeCatalogFile(path(), {nullArea}, {});
    EXPECT_EQ(catalog::readAreaList(*catalog::Catalog::open(path())), QStringList());
    writeCatalogFile(path(), {}, {});
    EXPECT_EQ(catalog::readAreaList(*catalog::Catalog::open(path())), std::nullopt);
}

TEST_F(CatalogTest, StampComesFromTheLastLoadRecord) {
    // The year is the first word. The two semester words give codes 1 and 2 with that digit as the
    // name, and the two seasonal terms give 5 and 6. An unknown word is its own code with an empty
    // name, and a year alone leaves both empty.
    const struct {
        const char* log;
        const char* year;
        const char* code;
        const char* name;
    } cases[] = {
        {"2014 1학기 공통교양 - 언어와 문화 (모랜) - 비공학계열", "2014", "1", "1"},
        {"2013 2학기 교직 (서울) - 공학계열", "2013", "2", "2"},
        {"2015 하계 계절학기 교직 (모랜) - 공학계열", "2015", "5", "하계 계절"},
        {"2015 동계 계절학기 교직 (모랜) - 건축학계열", "2015", "6", "동계 계절"},
        {"2015 x", "2015", "x", ""},
        {"2015", "2015", "", ""},
    };
    for (const auto& c : cases) {
        // Earlier rows never count.
        writeCatalogFile(path(), {},
                         {QStringLiteral("1999 2학기 옛것"), QStringLiteral("2000 동계 옛것"),
                          QString::fromUtf8(c.log)});
        auto db = catalog::Catalog::open(path());
        ASSERT_TRUE(db);
        const auto stamp = catalog::readCatalogStamp(*db);
        ASSERT_TRUE(stamp) << c.log;
        EXPECT_EQ(stamp->year, QString::fromUtf8(c.year)) << c.log;
        EXPECT_EQ(stamp->termCode(), QString::fromUtf8(c.code)) << c.log;
        EXPECT_EQ(stamp->termName(), QString::fromUtf8(c.name)) << c.log;
    }
    // Courses but no load record give no stamp.
    writeCatalogFile(path(), {course(QStringLiteral("1"))}, {});
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);
    EXPECT_EQ(catalog::readCatalogStamp(*db), std::nullopt);
}

TEST_F(CatalogTest, CountsTheRowsOfAQuery) {
    writeCatalogFile(path(),
                     {course(QStringLiteral("1"), QStringLiteral("자료구조")),
                      course(QStringLiteral("2"), QStringLiteral("구조역학")),
                      course(QStringLiteral("3"), QStringLiteral("영어"))},
                     {});
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);
    // A star in the bound LIKE pattern matches any run of characters here, so the two names
    // containing the middle word count and the third does not.
    EXPECT_EQ(db->count({QStringLiteral("SELECT * FROM sugang WHERE name LIKE ? order by num"),
                         {QStringLiteral("*구조*")}}),
              2);
}

} // namespace
