/*
 * Checks where the data folder lives and what datafolder::ensure() copies into it. Each test gets
 * two fresh temporary directories, one as APPDATA and one as the shipped-data folder named by
 * TAVELOR_SHIPPED_DATA. The data folder therefore starts absent and holds only what the test puts
 * in the shipped folder. The copy test runs ensure() twice: first on a new folder, which takes
 * every shipped file, then on the existing folder, which restores only missing catalog files.
 */
#include "common/data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(appData.isValid());
        ASSERT_TRUE(shipped.isValid());
        qputenv("APPDATA", appData.path().toUtf8());
        qputenv("TAVELOR_SHIPPED_DATA", shipped.path().toUtf8());
    }
    // APPDATA is left pointing at the removed directory; the next SetUp sets it again before
    // anything reads it.
    void TearDown() override { qunsetenv("TAVELOR_SHIPPED_DATA"); }

    // A failed ASSERT here returns only from this helper, so the calling test goes on and then
    // fails at its read checks.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir appData;
    QTemporaryDir shipped;
};

TEST_F(DataFolderTest, PathFollowsAppData) {
    EXPECT_EQ(datafolder::path(), QDir(appData.path()).filePath("Tavelor_Moraen"));
    EXPECT_EQ(datafolder::file("Tavelor.ini"),
              QDir(appData.path()).filePath("Tavelor_Moraen/Tavelor.ini"));
}

TEST_F(DataFolderTest, NewFolderGetsShippedFilesAndExistingOnlyMissingCatalogs) {
    write(QDir(shipped.path()).filePath("Tavelor3_I.ini"), "first");
    write(QDir(shipped.path()).filePath("공학계열.mdb"), "catalog");
    ASSERT_TRUE(datafolder::ensure());
    EXPECT_EQ(read(datafolder::file("Tavelor3_I.ini")), "first");
    EXPECT_EQ(read(datafolder::file("공학계열.mdb")), "catalog");

    // The first-run copy was moved into place; a later start must not bring it back,
    // nor overwrite a catalog that is there, but does restore a missing catalog.
    ASSERT_TRUE(
        QFile::rename(datafolder::file("Tavelor3_I.ini"), datafolder::file("Tavelor3.ini")));
    write(datafolder::file("공학계열.mdb"), "kept");
    write(QDir(shipped.path()).filePath("건축학계열.mdb"), "new");
    ASSERT_TRUE(datafolder::ensure());
    EXPECT_FALSE(QFile::exists(datafolder::file("Tavelor3_I.ini")));
    EXPECT_EQ(read(datafolder::file("공학계열.mdb")), "kept");
    EXPECT_EQ(read(datafolder::file("건축학계열.mdb")), "new");
}

} // namespace
