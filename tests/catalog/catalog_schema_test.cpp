/*
 * Checks creation and emptying of the catalog file inside a temporary folder. createEmptyCatalog
 * returns its message instead of showing it, so each test passes that message to platform::show
 * and reads what ScriptedMessageBoxes recorded. columnsOf opens the file read-only and lists a
 * table's columns, which lets a test see whether a table exists and how it is laid out. The folder
 * holds only the catalog path, so any stray file beside it shows up in the listing.
 */
#include "catalog/catalog.h"
#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "catalog/statement.h"
#include "catalog_fixture.h"
#include "platform/ui/message_show.h"
#include "support/scripted_message_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace catalogtest;
using platform::MsgAnswer;
using platform::MsgIcon;

namespace {

class CatalogSchemaTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Tavelor.mdb")); }

    QTemporaryDir dir;
    // Answers are queued per test before the message is shown; a test that shows nothing queues
    // none.
    testsupport::ScriptedMessageBoxes boxes;
};

QStringList columnsOf(const QString& path, const QString& table) {
    auto db = std::make_shared<catalog::Connection>(path, catalog::Connection::Mode::ReadOnly);
    catalog::Statement info(db, {QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}});
    QStringList names;
    while (info.step())
        names << *info.value(0);
    return names;
}

// Creation over a filled catalog must discard its rows rather than keep them, and report this with
// an information box and an Ok button.
TEST_F(CatalogSchemaTest, CreationReplacesTheOldFileAndSaysSo) {
    writeCatalogFile(path(), {course(QStringLiteral("001-01"))}, {QStringLiteral("2014 1학기 x")});
    boxes.expect(MsgAnswer::Ok);
    const catalog::CatalogCreation created = catalog::createEmptyCatalog(path());
    platform::show(created.message);
    ASSERT_TRUE(created.made);

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("Tavelor 수강편람 파일이 새로이 생성되었습니다."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("생성 완료"));
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.calls()[0].buttons, platform::MsgButtons::Ok);

    // Both tables get their columns in this exact order: twenty in sugang, one per course field,
    // and two in log.
    EXPECT_EQ(
        columnsOf(path(), QStringLiteral("sugang")),
        (QStringList{"Year",   "Num",       "subnum", "Name",   "att",    "nouse1",  "fulltime",
                     "nouse2", "wheredong", "prof",   "nouse3", "nouse4", "jungwon", "dongzone",
                     "bigo",   "bigo1",     "bigo2",  "bigo3",  "bigo4",  "bigo5"}));
    EXPECT_EQ(columnsOf(path(), QStringLiteral("log")), (QStringList{"log", "logtime"}));
    auto db = catalog::Catalog::open(path());
    ASSERT_TRUE(db);
    EXPECT_TRUE(db->run({QStringLiteral("SELECT * FROM sugang"), {}}).isEmpty());
    EXPECT_TRUE(db->run({QStringLiteral("SELECT * FROM log"), {}}).isEmpty());
    // Only the catalog remains, so creation left no journal or temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tavelor.mdb"});
}

// The parent folder does not exist, so creation fails and must leave no file at that path.
TEST_F(CatalogSchemaTest, FailedCreationIsToldAndLeavesNothing) {
    const QString nowhere = dir.filePath(QStringLiteral("missing/Tavelor.mdb"));
    boxes.expect(MsgAnswer::Ok);
    const catalog::CatalogCreation created = catalog::createEmptyCatalog(nowhere);
    platform::show(created.message);
    EXPECT_FALSE(created.made);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("Tavelor 수강편람 파일을 생성할 수 없습니다."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// emptyCatalog drops log before sugang, and lastQuery holds the last statement it tried, which
// after success is the sugang drop.
TEST_F(CatalogSchemaTest, EmptyingDropsBothTables) {
    writeCatalogFile(path(), {course(QStringLiteral("001-01"))}, {QStringLiteral("2014 1학기 x")});
    QString lastQuery;
    ASSERT_TRUE(catalog::emptyCatalog(lastQuery, path()));
    EXPECT_EQ(lastQuery, QStringLiteral("DROP TABLE sugang"));
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_TRUE(columnsOf(path(), QStringLiteral("sugang")).isEmpty());
    EXPECT_TRUE(columnsOf(path(), QStringLiteral("log")).isEmpty());
    // Without its tables the file no longer counts as a catalog.
    EXPECT_FALSE(catalog::isCatalogPresent(path()));

    // Nothing to drop: the first statement fails and says which one it was.
    EXPECT_FALSE(catalog::emptyCatalog(lastQuery, path()));
    EXPECT_EQ(lastQuery, QStringLiteral("DROP TABLE log"));

    // A missing file makes emptying fail without creating that file.
    const QString missing = dir.filePath(QStringLiteral("none.mdb"));
    EXPECT_FALSE(catalog::emptyCatalog(lastQuery, missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
