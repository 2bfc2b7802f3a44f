/*
 * Tests catalog installation in a fresh DataFolder per test. A good installTrackCatalog replaces
 * the installed catalog with a copy of the track's packaged catalog, timed by the scripted clock,
 * and leaves the folder's file list as it was. A bad packaged catalog, an installed catalog that
 * cannot be replaced, and a copy target that cannot be written each give an InstallFailure with
 * its problem and text. The failing cases also check that the installed bytes and the folder's
 * files stay unchanged.
 */
#include "catalog/catalog.h"
#include "catalog/catalog_file.h"
#include "catalog/catalog_install.h"
#include "catalog/catalog_schema.h"
#include "catalog/catalog_stamp.h"
#include "support/scripted_system_clock.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using catalog::InstallProblem;
using catalog::Track;
using wizardtest::readBytes;

class TrackInstallTest : public ::testing::TestWithParam<Track> {};

TEST_P(TrackInstallTest, InstallsACopyTimedAtTheInstallAndLeavesNothingBehind) {
    wizardtest::DataFolder folder;
    // The clock's time is what the last load record must carry after the install.
    testsupport::ScriptedSystemClock clock{QDateTime(QDate(2026, 12, 12), QTime(21, 40, 5))};
    // Another track is installed first, so the install has a catalog to replace.
    const Track other = GetParam() == Track::Engineering ? Track::Architecture : Track::Engineering;
    ASSERT_FALSE(catalog::installTrackCatalog(other).has_value());
    // Taken after the first install, so replacing the catalog must keep the same set of file
    // names.
    const QStringList before = folder.files();

    const std::optional<catalog::InstallFailure> failure = catalog::installTrackCatalog(GetParam());

    // gtest builds the message only when the assertion fails, so failure is read only while it
    // holds a value.
    ASSERT_FALSE(failure.has_value()) << failure->text.toStdString();
    wizardtest::expectInstalledCopyOf(folder.packaged(GetParam()), clock.now());
    EXPECT_EQ(folder.files(), before);
    const std::optional<catalog::Catalog> db = catalog::Catalog::open();
    ASSERT_TRUE(db.has_value());
    const std::optional<catalog::CatalogStamp> stamp = catalog::readCatalogStamp(*db);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->year, "2014");
    EXPECT_EQ(stamp->termName(), "1");
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackInstallTest,
                         ::testing::Values(Track::NonEngineering, Track::Engineering,
                                           Track::Architecture));

// One way to spoil the architecture catalog, the problem it must be reported as, and a part of the
// failure text.
struct BadPackage {
    const char* id;
    // Makes the architecture track's packaged catalog bad in one way.
    void (*spoil)(const QString& path);
    InstallProblem problem;
    const char* textPart;
};

// An absent file and a folder in its place both count as missing; unreadable bytes, an empty file
// and a valid catalog without load records all count as damaged.
const BadPackage kBadPackages[] = {
    {"Missing", [](const QString& path) { QFile::remove(path); }, InstallProblem::PackagedMissing,
     "(건축학계열.mdb)이 데이터 폴더에 없습니다."},
    {"Garbage",
     [](const QString& path) { wizardtest::writeBytes(path, QByteArray("garbage\0\1\2", 10)); },
     InstallProblem::PackagedDamaged, "(건축학계열.mdb)이 올바르지 않습니다."},
    {"Empty", [](const QString& path) { wizardtest::writeBytes(path, {}); },
     InstallProblem::PackagedDamaged, "(건축학계열.mdb)이 올바르지 않습니다."},
    {"WithoutLoadRecord", [](const QString& path) { catalog::writeEmptyCatalog(path); },
     InstallProblem::PackagedDamaged, "(건축학계열.mdb)이 올바르지 않습니다."},
    {"IsAFolder",
     [](const QString& path) {
         QFile::remove(path);
         // Puts a folder at the packaged file's own path.
         QDir().mkpath(path);
     },
     InstallProblem::PackagedMissing, "(건축학계열.mdb)이 데이터 폴더에 없습니다."},
};

class BadPackageTest : public ::testing::TestWithParam<BadPackage> {};

TEST_P(BadPackageTest, IsRefusedWithItsReasonAndTheOldCatalogStays) {
    wizardtest::DataFolder folder;
    testsupport::ScriptedSystemClock clock;
    // Engineering is installed first, so an old catalog exists whose bytes must survive the
    // refused install.
    ASSERT_FALSE(catalog::installTrackCatalog(Track::Engineering).has_value());
    const QByteArray installed = readBytes(catalog::catalogPath());
    GetParam().spoil(folder.packaged(Track::Architecture));
    // Taken after spoiling, so a removed or replaced package is part of the expected file list.
    const QStringList before = folder.files();

    const std::optional<catalog::InstallFailure> failure =
        catalog::installTrackCatalog(Track::Architecture);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, GetParam().problem);
    EXPECT_TRUE(failure->text.contains(QString::fromUtf8(GetParam().textPart)))
        << failure->text.toStdString();
    // Every refusal must end with the same closing sentence, whatever the reason.
    EXPECT_TRUE(failure->text.endsWith("기존 수강편람과 관심 강의 목록은 바뀌지 않았습니다."));
    EXPECT_EQ(readBytes(catalog::catalogPath()), installed);
    EXPECT_EQ(folder.files(), before);
}

INSTANTIATE_TEST_SUITE_P(Packages, BadPackageTest, ::testing::ValuesIn(kBadPackages),
                         [](const auto& info) { return std::string(info.param.id); });

// The file inside the folder shows afterwards that the folder was neither removed nor emptied.
TEST(CatalogInstallTest, ACatalogThatCannotBeReplacedIsReported) {
    wizardtest::DataFolder folder;
    testsupport::ScriptedSystemClock clock;
    // A folder in the catalog's place cannot be renamed over.
    ASSERT_TRUE(QDir().mkpath(catalog::catalogPath()));
    wizardtest::writeBytes(catalog::catalogPath() + "/keep", "x");
    const QStringList before = folder.files();

    const std::optional<catalog::InstallFailure> failure =
        catalog::installTrackCatalog(Track::NonEngineering);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, InstallProblem::CannotReplace);
    EXPECT_TRUE(failure->text.startsWith("기존 수강편람 파일(Tavelor.mdb)을 바꿀 수 없습니다."));
    EXPECT_EQ(readBytes(catalog::catalogPath() + "/keep"), "x");
    EXPECT_EQ(folder.files(), before);
}

TEST(CatalogInstallTest, ACopyThatCannotBeWrittenIsReported) {
    wizardtest::DataFolder folder;
    // The target's folder does not exist, so the copy cannot be written.
    const QString nowhere = folder.file("missing-folder/Tavelor.mdb");

    // installCatalogFile is given the source, the target and the install time directly.
    const std::optional<catalog::InstallFailure> failure = catalog::installCatalogFile(
        folder.packaged(Track::Engineering), nowhere, QDateTime::currentDateTime());

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, InstallProblem::CannotCopy);
    EXPECT_TRUE(failure->text.startsWith("수강편람 파일을 데이터 폴더에 복사할 수 없습니다."));
    // Nothing may be left at the target after the failed copy.
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
