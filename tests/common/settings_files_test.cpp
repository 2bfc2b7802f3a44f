/*
 * Tests three settings files in the data folder: window placement in Tavelor3.ini, the block
 * palette in TavelorC.ini and favourite areas in Tavelor.ini. Writers are checked byte for byte:
 * CRLF lines, quoted strings and text in code page 949. Readers are checked on missing, short,
 * damaged, oversized and pipe-backed files, where they fall back to defaults and report the file
 * as not intact. Placement passes through fromPixels, write, read, decide and fitToScreens, from a
 * pixel frame to a decision for the window at start. The fixture points APPDATA at a temporary
 * directory and creates the data folder, so each test starts with it empty.
 */
#include "common/settings_files.h"

#include "common/data_folder.h"
#include "common/sequential_file.h"
#include "common/web_links.h"
#include "import/import_servers.h"
#include "support/file_bytes.h"
#include "support/named_pipes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

using settings::BlockPaletteFile;
using settings::FavouriteAreas;
using settings::FavouriteAreasFile;
using settings::PlacementDecision;
using settings::WindowPlacement;
using settings::WindowPlacementFile;

// "영역선택 #" in code page 949.
const QByteArray kMarkerBytes = QByteArray::fromHex("bfb5bfaabcb1c5c32023");
// Favourite-areas content with the three numbered free markers and a deletion flag of 0; it is
// what FavouriteAreas::defaults() writes and what the shipped Tavelor.ini holds.
const QByteArray kResetContent =
    "\"" + kMarkerBytes + "1\"\r\n\"" + kMarkerBytes + "2\"\r\n\"" + kMarkerBytes + "3\"\r\n0\r\n";
// Fifteen colours, one decimal number per line, line n holding colour n; it is what
// BlockPalette::defaults() writes and what the shipped TavelorC_I.ini holds.
const QByteArray kDefaultPaletteContent = "33023\r\n40896\r\n15370311\r\n41504\r\n43593\r\n"
                                          "21702\r\n8594421\r\n32768\r\n16576\r\n13273088\r\n"
                                          "45018\r\n14221988\r\n4295041\r\n196\r\n1278355\r\n";

class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(appData.isValid());
        qputenv("APPDATA", appData.path().toUtf8());
        // The folder is made here because these tests write into it directly, without calling
        // datafolder::ensure().
        ASSERT_TRUE(QDir().mkpath(datafolder::path()));
    }
    static QString inFolder(const QString& name) { return datafolder::file(name); }

    QTemporaryDir appData;
};

// The file holds a quoted "1", the state (0 normal, 2 maximised), then width, height, top and left
// in twips; a negative left, as in the second case, keeps its sign.
TEST_F(SettingsFilesTest, WindowPlacementFileLayout) {
    struct Case {
        const char* name;
        WindowPlacement placement;
        QByteArray expected;
    };
    const Case cases[] = {
        {"normal",
         {false, 13800, 10500, 900, 1500},
         "\"1\"\r\n0\r\n13800\r\n10500\r\n900\r\n1500\r\n"},
        {"left of the primary screen",
         {false, 13800, 10500, 0, -120},
         "\"1\"\r\n0\r\n13800\r\n10500\r\n0\r\n-120\r\n"},
        {"maximised",
         {true, 28920, 16320, -120, -120},
         "\"1\"\r\n2\r\n28920\r\n16320\r\n-120\r\n-120\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        ASSERT_TRUE(WindowPlacementFile::write(c.placement, &error)) << error.toStdString();
        // Each write replaces the whole file, so every case's bytes are checked on their own.
        EXPECT_EQ(readBytes(inFolder("Tavelor3.ini")), c.expected);
    }
}

// Pixels become twips at 15 per pixel: -8 gives -120, 20 gives 300, 920 gives 13800 and 700 gives
// 10500.
TEST_F(SettingsFilesTest, PlacementFromPixelsIsInTwips) {
    const WindowPlacement placement = WindowPlacement::fromPixels(QRect(-8, 20, 920, 700), false);
    EXPECT_EQ(placement.left, -120);
    EXPECT_EQ(placement.top, 300);
    EXPECT_EQ(placement.width, 13800);
    EXPECT_EQ(placement.height, 10500);
}

TEST_F(SettingsFilesTest, WrittenPlacementIsRestoredAtStart) {
    ASSERT_TRUE(
        WindowPlacementFile::write(WindowPlacement::fromPixels(QRect(-8, 20, 920, 700), false)));
    // read() followed by decide() is the start-up path; the normal frame comes back as the same
    // pixel rectangle.
    EXPECT_EQ(WindowPlacementFile::decide(WindowPlacementFile::read()),
              (PlacementDecision{PlacementDecision::Action::Restore, QRect(-8, 20, 920, 700)}));

    ASSERT_TRUE(
        WindowPlacementFile::write(WindowPlacement::fromPixels(QRect(0, 0, 1928, 1088), true)));
    // A maximised window comes back as Maximise with an empty rectangle, its saved size dropped.
    EXPECT_EQ(WindowPlacementFile::decide(WindowPlacementFile::read()),
              (PlacementDecision{PlacementDecision::Action::Maximise, QRect()}));
}

TEST_F(SettingsFilesTest, PlacementDecisionFollowsTheFirstTwoValues) {
    using Action = PlacementDecision::Action;
    struct Case {
        QStringList values;
        PlacementDecision expected;
    };
    // A default-constructed decision means keep: the window stays where the layout put it.
    const PlacementDecision keep;
    // The state is read as a number and rounded, so 1.6 counts as 2 and 0.4 as 0; a width of 13807
    // twips still gives 920 pixels. Values three to six are width, height, top and left.
    const Case cases[] = {
        {{"1", "0", "13800", "10500", "300", "-120"}, {Action::Restore, QRect(-8, 20, 920, 700)}},
        // The sizes are ignored, even when they are not numbers.
        {{"1", "2", "x", "", "", ""}, {Action::Maximise, QRect()}},
        {{"1", "1.6", "13800", "10500", "300", "-120"}, {Action::Maximise, QRect()}},
        {{"1", "0.4", "13807", "10500", "300", "-120"}, {Action::Restore, QRect(-8, 20, 920, 700)}},
        // Any first value other than exactly "1" leaves the window where the layout put it.
        {{"0", "0", "13800", "10500", "300", "-120"}, keep},
        {{"1 ", "0", "13800", "10500", "300", "-120"}, keep},
        {{"", "0", "13800", "10500", "300", "-120"}, keep},
        // Minimised, unknown or unreadable states and unusable sizes are not restored.
        {{"1", "1", "13800", "10500", "300", "-120"}, keep},
        {{"1", "3", "13800", "10500", "300", "-120"}, keep},
        {{"1", "max", "13800", "10500", "300", "-120"}, keep},
        {{"1", "0", "13800", "wide", "300", "-120"}, keep},
        {{"1", "0", "0", "10500", "300", "-120"}, keep},
        {{"1", "0", "13800", "-10500", "300", "-120"}, keep},
        // A short file is damaged: nothing is applied.
        {{"1", "2"}, keep},
        {{"1", "0", "13800", "10500", "300"}, keep},
        {{}, keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join('|').toStdString());
        EXPECT_EQ(WindowPlacementFile::decide(c.values), c.expected);
    }
}

TEST(PlacementFit, RestoredFramesFitTheScreens) {
    using Action = PlacementDecision::Action;
    const QRect small(0, 0, 1024, 728);
    struct Case {
        const char* what;
        QRect frame;
        QRect expected;
    };
    // Against one 1024 x 728 screen, a frame larger than the screen is cut to its size and one
    // under 320 x 240 is grown to that. A frame that shows too little is centred: (1024 - 900) / 2
    // = 62 and (728 - 600) / 2 = 64, or 352 and 244 for a grown 320 x 240. A frame partly off the
    // screen but still showing enough keeps its position.
    const Case cases[] = {
        {"fits", QRect(40, 30, 900, 600), QRect(40, 30, 900, 600)},
        {"partly off but grabbable", QRect(-8, 600, 900, 600), QRect(-8, 600, 900, 600)},
        {"huge", QRect(0, 0, 66666667, 66666667), small},
        {"huge and far off", QRect(20000, -10000, 66666667, 66666667), QRect(0, 0, 1024, 728)},
        {"wider only", QRect(10, 20, 5000, 500), QRect(10, 20, 1024, 500)},
        {"negative, off", QRect(-5000, -3000, 900, 600), QRect(62, 64, 900, 600)},
        {"right of the screen", QRect(1024, 100, 900, 600), QRect(62, 64, 900, 600)},
        {"only a sliver shows", QRect(1000, 700, 900, 600), QRect(62, 64, 900, 600)},
        {"1 x 1", QRect(50, 60, 1, 1), QRect(50, 60, 320, 240)},
        {"1 x 1 off", QRect(-500, -500, 1, 1), QRect(352, 244, 320, 240)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(settings::fitToScreens({Action::Restore, c.frame}, {small}),
                  (PlacementDecision{Action::Restore, c.expected}));
    }
}

TEST(PlacementFit, TheScreenTheFrameShowsMostOnTakesIt) {
    using Action = PlacementDecision::Action;
    // The first frame spans 124 pixels of the first screen's width and 1376 of the second's. The
    // second screen takes it, and since 1500 x 900 fits there it is unchanged. A frame on no
    // screen is centred on the first: (1024 - 400) / 2 = 312 and (728 - 300) / 2 = 214.
    const QList<QRect> screens{QRect(0, 0, 1024, 728), QRect(1024, 0, 1920, 1040)};
    // Mostly on the second screen: stays there, at most its size.
    EXPECT_EQ(settings::fitToScreens({Action::Restore, QRect(900, 10, 1500, 900)}, screens),
              (PlacementDecision{Action::Restore, QRect(900, 10, 1500, 900)}));
    // Cut to the second screen's 1920 x 1040 while keeping its corner.
    EXPECT_EQ(settings::fitToScreens({Action::Restore, QRect(1100, 0, 5000, 5000)}, screens),
              (PlacementDecision{Action::Restore, QRect(1100, 0, 1920, 1040)}));
    // On none: the primary screen, the first.
    EXPECT_EQ(settings::fitToScreens({Action::Restore, QRect(9000, 9000, 400, 300)}, screens),
              (PlacementDecision{Action::Restore, QRect(312, 214, 400, 300)}));
    // Keep and maximise are not frames.
    EXPECT_EQ(settings::fitToScreens({}, screens), PlacementDecision());
    EXPECT_EQ(settings::fitToScreens({Action::Maximise, QRect()}, screens),
              (PlacementDecision{Action::Maximise, QRect()}));
}

// read() returns the values in file order with their quotes removed, only as many as the file has,
// and nothing when the file is missing; decide() treats an empty list as keep.
TEST_F(SettingsFilesTest, PlacementReadsTextsAsStartUpDoes) {
    writeBytes(inFolder("Tavelor3.ini"), "\"1\"\r\n0\r\n13800\r\n10500\r\n0\r\n-120\r\n");
    EXPECT_EQ(WindowPlacementFile::read(), (QStringList{"1", "0", "13800", "10500", "0", "-120"}));
    writeBytes(inFolder("Tavelor3.ini"), "\"1\"\r\n2\r\n");
    EXPECT_EQ(WindowPlacementFile::read(), (QStringList{"1", "2"}));
    QFile::remove(inFolder("Tavelor3.ini"));
    EXPECT_TRUE(WindowPlacementFile::read().isEmpty());
    EXPECT_EQ(WindowPlacementFile::decide(WindowPlacementFile::read()), PlacementDecision());
}

TEST_F(SettingsFilesTest, BlockPaletteFileLayoutAndRoundTrip) {
    ASSERT_TRUE(BlockPaletteFile::write(BlockPalette::defaults()));
    EXPECT_EQ(readBytes(inFolder("TavelorC.ini")), kDefaultPaletteContent);

    // Colour 1 is the first line and colour 15 the last, so changing them shows at both ends of
    // the file.
    BlockPalette palette = BlockPalette::defaults();
    palette.setColour(1, 0);
    palette.setColour(15, 0xFFFFFF);
    ASSERT_TRUE(BlockPaletteFile::write(palette));
    const QByteArray bytes = readBytes(inFolder("TavelorC.ini"));
    EXPECT_TRUE(bytes.startsWith("0\r\n40896\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n4295041\r\n196\r\n16777215\r\n"));
    // A file this writer produced reads back intact and equal to what was written.
    const settings::PaletteRead read = BlockPaletteFile::read();
    EXPECT_TRUE(read.intact);
    EXPECT_EQ(read.palette, palette);
}

TEST_F(SettingsFilesTest, DamagedPaletteKeepsWhatItCanAndDefaultsTheRest) {
    struct Case {
        const char* name;
        QByteArray content; // nullptr: no file
        int firstColour;    // expected colour 1
        int colour6;        // expected colour 6
    };
    const int default1 = int(BlockPalette::defaults().colour(1));
    const int default6 = int(BlockPalette::defaults().colour(6));
    // Every case reads as not intact. Each line holding a number from 0 to 16777215 is kept for
    // its colour, and the rest take defaults. "short" keeps 255 but has no sixth line. "red" and
    // -5 are rejected. 16777216 is one past the top and rejected, while 99 is kept.
    const Case cases[] = {
        {"missing", QByteArray(), default1, default6},
        {"empty", QByteArray(""), default1, default6},
        {"short", QByteArray("255\r\n1\r\n2\r\n3\r\n4\r\n"), 255, default6},
        {"not numbers", QByteArray("red\r\n1\r\n2\r\n3\r\n4\r\n-5\r\n"), default1, default6},
        {"out of range", QByteArray("16777216\r\n1\r\n2\r\n3\r\n4\r\n99\r\n"), default1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(inFolder("TavelorC.ini"));
        // A null content means no file; QByteArray("") is empty but not null, so the "empty" case
        // writes a zero-byte file.
        if (!c.content.isNull())
            writeBytes(inFolder("TavelorC.ini"), c.content);
        const settings::PaletteRead read = BlockPaletteFile::read();
        EXPECT_FALSE(read.intact);
        EXPECT_EQ(int(read.palette.colour(1)), c.firstColour);
        EXPECT_EQ(int(read.palette.colour(6)), c.colour6);
        // No case has fifteen lines, so colour 15 takes its default in each.
        EXPECT_EQ(read.palette.colour(15), BlockPalette::defaults().colour(15));
    }
}

TEST_F(SettingsFilesTest, FavouriteAreasFileLayout) {
    FavouriteAreas values;
    // The second area is empty and the third is the free marker numbered 3.
    values.areas = {QStringLiteral("교양, 전공"), QString(), FavouriteAreas::freeMarker(3)};
    values.deleteCatalogAtStart = true;
    ASSERT_TRUE(FavouriteAreasFile::write(values));
    // Each area is one quoted line, an empty area is written as "", and a true deletion flag is
    // written as 1.
    const QByteArray expected = "\"" + QByteArray::fromHex("b1b3bee72c20c0fcb0f8") +
                                "\"\r\n\"\"\r\n\"" + kMarkerBytes + "3\"\r\n1\r\n";
    EXPECT_EQ(readBytes(inFolder("Tavelor.ini")), expected);

    const settings::FavouriteAreasRead read = FavouriteAreasFile::read();
    EXPECT_TRUE(read.intact);
    EXPECT_EQ(read.values, values);

    ASSERT_TRUE(FavouriteAreasFile::write(FavouriteAreas::defaults()));
    EXPECT_EQ(readBytes(inFolder("Tavelor.ini")), kResetContent);
}

TEST_F(SettingsFilesTest, QuoteTypedIntoAnAreaCannotShiftTheValues) {
    FavouriteAreas values = FavouriteAreas::defaults();
    // Quotes in an area are dropped on writing, so each value stays one quoted line: the first
    // area loses its inner quotes and a lone quote becomes an empty area.
    values.areas[0] = QStringLiteral("\"교양\", 1\"");
    values.areas[1] = QStringLiteral("\"");
    ASSERT_TRUE(FavouriteAreasFile::write(values));
    const settings::FavouriteAreasRead read = FavouriteAreasFile::read();
    EXPECT_TRUE(read.intact);
    EXPECT_EQ(read.values.areas[0], QStringLiteral("교양, 1"));
    EXPECT_EQ(read.values.areas[1], QString());
    EXPECT_EQ(read.values.areas[2], FavouriteAreas::freeMarker(3));
    EXPECT_FALSE(read.values.deleteCatalogAtStart);

    // A file that already holds a stray quote still reads value by value.
    writeBytes(inFolder("Tavelor.ini"), "\"a\"b\"\r\n\"\"\"\r\n\"c\"\r\n0\r\n");
    // The reader drops every quote inside a line's outer quotes: "a"b" reads as ab and """ as
    // empty.
    const settings::FavouriteAreasRead old = FavouriteAreasFile::read();
    EXPECT_EQ(old.values.areas, (std::array<QString, 3>{"ab", "", "c"}));
    EXPECT_FALSE(old.values.deleteCatalogAtStart);
}

TEST_F(SettingsFilesTest, MissingOrDamagedAreasFileGivesMarkersAndNoDeletion) {
    struct Case {
        const char* name;
        QByteArray content; // null: no file
        std::array<QString, 3> areas;
    };
    const QString m1 = FavouriteAreas::freeMarker(1);
    const QString m2 = FavouriteAreas::freeMarker(2);
    const QString m3 = FavouriteAreas::freeMarker(3);
    // Every case reads as not intact with no deletion. Missing areas take their numbered markers.
    // A missing, non-numeric or out-of-range flag still leaves the three areas read. An area that
    // does not decode as code page 949 takes its marker while the others are kept.
    const Case cases[] = {
        {"missing", QByteArray(), {m1, m2, m3}},
        {"empty", QByteArray(""), {m1, m2, m3}},
        {"short", QByteArray("\"a\"\r\n\"b\"\r\n"), {"a", "b", m3}},
        {"flag missing", QByteArray("\"a\"\r\n\"b\"\r\n\"c\"\r\n"), {"a", "b", "c"}},
        {"flag not a number", QByteArray("\"a\"\r\n\"b\"\r\n\"c\"\r\nyes\r\n"), {"a", "b", "c"}},
        {"flag out of range", QByteArray("\"a\"\r\n\"b\"\r\n\"c\"\r\n11\r\n"), {"a", "b", "c"}},
        {"area not code page 949",
         QByteArray("\"\xb1\"\r\n\"b\"\r\n\"c\"\r\n1x\r\n"),
         {m1, "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(inFolder("Tavelor.ini"));
        if (!c.content.isNull())
            writeBytes(inFolder("Tavelor.ini"), c.content);
        const settings::FavouriteAreasRead read = FavouriteAreasFile::read();
        EXPECT_FALSE(read.intact);
        EXPECT_EQ(read.values.areas, c.areas);
        EXPECT_FALSE(read.values.deleteCatalogAtStart);
    }
}

TEST_F(SettingsFilesTest, FirstRunCopiesAreMovedOnlyWhereTheFileIsMissing) {
    writeBytes(inFolder("Tavelor3_I.ini"), "\"0\"\r\n0\r\n1\r\n2\r\n3\r\n4\r\n");
    writeBytes(inFolder("TavelorC_I.ini"), kDefaultPaletteContent);
    // Each _I copy is renamed to its settings name when that name is free, keeping its bytes and
    // leaving no _I file behind.
    EXPECT_TRUE(settings::placeFirstRunCopies());
    EXPECT_EQ(readBytes(inFolder("Tavelor3.ini")), "\"0\"\r\n0\r\n1\r\n2\r\n3\r\n4\r\n");
    EXPECT_EQ(readBytes(inFolder("TavelorC.ini")), kDefaultPaletteContent);
    EXPECT_FALSE(QFile::exists(inFolder("Tavelor3_I.ini")));
    EXPECT_FALSE(QFile::exists(inFolder("TavelorC_I.ini")));

    // An existing settings file is never replaced.
    writeBytes(inFolder("Tavelor3_I.ini"), "first run");
    writeBytes(inFolder("TavelorC_I.ini"), "first run");
    writeBytes(inFolder("TavelorC.ini"), "mine");
    QFile::remove(inFolder("Tavelor3.ini"));
    EXPECT_TRUE(settings::placeFirstRunCopies());
    EXPECT_EQ(readBytes(inFolder("Tavelor3.ini")), "first run");
    EXPECT_FALSE(QFile::exists(inFolder("Tavelor3_I.ini")));
    EXPECT_EQ(readBytes(inFolder("TavelorC.ini")), "mine");
    // A copy whose settings file exists is neither moved nor deleted.
    EXPECT_EQ(readBytes(inFolder("TavelorC_I.ini")), "first run");

    // Nothing to move is not a failure.
    QFile::remove(inFolder("Tavelor3.ini"));
    QFile::remove(inFolder("TavelorC.ini"));
    QFile::remove(inFolder("TavelorC_I.ini"));
    EXPECT_TRUE(settings::placeFirstRunCopies());
    EXPECT_TRUE(QDir(datafolder::path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SettingsFilesTest, ShippedFilesGiveAFirstStartWithDefaults) {
    // This fixture does not set TAVELOR_SHIPPED_DATA; these reads check the files in the folder
    // datafolder::shippedPath() gives.
    const QDir shipped(datafolder::shippedPath());
    EXPECT_EQ(readBytes(shipped.filePath("TavelorC_I.ini")), kDefaultPaletteContent);
    EXPECT_EQ(readBytes(shipped.filePath("Tavelor.ini")), kResetContent);
    // The shipped placement starts with "0", which decide() treats as keep.
    EXPECT_EQ(readBytes(shipped.filePath("Tavelor3_I.ini")),
              "\"0\"\r\n0\r\n13800\r\n10500\r\n0\r\n0\r\n");

    // A first start from an empty data folder: the shipped files, then the first-run move.
    ASSERT_TRUE(QDir(datafolder::path()).removeRecursively());
    ASSERT_TRUE(datafolder::ensure());
    ASSERT_TRUE(settings::placeFirstRunCopies());
    // Only the shipped Tavelor.ini and the two moved copies remain as .ini files; no _I file is
    // left.
    EXPECT_EQ(QDir(datafolder::path()).entryList({"*.ini"}, QDir::Files, QDir::Name),
              (QStringList{"Tavelor.ini", "Tavelor3.ini", "TavelorC.ini"}));
    EXPECT_EQ(WindowPlacementFile::decide(WindowPlacementFile::read()), PlacementDecision());
    const settings::PaletteRead palette = BlockPaletteFile::read();
    // Both shipped files read back intact and equal to the defaults.
    EXPECT_TRUE(palette.intact);
    EXPECT_EQ(palette.palette, BlockPalette::defaults());
    const settings::FavouriteAreasRead areas = FavouriteAreasFile::read();
    EXPECT_TRUE(areas.intact);
    EXPECT_EQ(areas.values, FavouriteAreas::defaults());
}

TEST_F(SettingsFilesTest, FailedSettingsWriteKeepsTheOldFile) {
    writeBytes(inFolder("Tavelor.ini"), kResetContent);
    FavouriteAreas values = FavouriteAreas::defaults();
    // An emoji has no code page 949 form, so the write fails, the error names the file and the old
    // bytes stay.
    values.areas[0] = QStringLiteral("smile \U0001F600");
    QString error;
    EXPECT_FALSE(FavouriteAreasFile::write(values, &error));
    EXPECT_TRUE(error.contains("Tavelor.ini")) << error.toStdString();
    EXPECT_EQ(readBytes(inFolder("Tavelor.ini")), kResetContent);

    QFile::remove(inFolder("TavelorC.ini"));
    // Making TavelorC.ini/x leaves a directory where the palette file belongs, so the palette
    // write must fail.
    ASSERT_TRUE(QDir().mkpath(QDir(inFolder("TavelorC.ini")).filePath("x")));
    EXPECT_FALSE(BlockPaletteFile::write(BlockPalette::defaults(), &error));
    EXPECT_TRUE(QFileInfo(inFolder("TavelorC.ini")).isDir());
}

// A settings file is read no further than its limit: a larger file, or an endless device put
// in its place, is a damaged file whose values all take their defaults.
TEST_F(SettingsFilesTest, EverySettingsFileIsReadNoFurtherThanTheLimit) {
    // One valid quoted line accepted by both the web-links reader and the import-servers reader.
    const QByteArray web = "\"https://maker.test/\"\r\n";
    struct Reader {
        const char* file;
        QByteArray firstLines; // valid values, read when the file is within the limit
        // True only when the reader took the file's first value instead of its default.
        std::function<bool()> readsTheFile;
    };
    const std::vector<Reader> readers = {
        {"TavelorWeb.ini", web,
         [] { return weblinks::WebLinks::read().makerSite == QUrl("https://maker.test/"); }},
        {"TavelorImport.ini", web,
         [] { return import::ImportServers::read().courseServer == "https://maker.test"; }},
        {"Tavelor.ini", "\"a\"\r\n\"b\"\r\n\"c\"\r\n1\r\n",
         [] { return FavouriteAreasFile::read().values.deleteCatalogAtStart; }},
        {"TavelorC.ini", "1\r\n", [] { return BlockPaletteFile::read().palette.colour(1) == 1; }},
        {"Tavelor3.ini", "\"1\"\r\n",
         [] { return WindowPlacementFile::read().value(0) == QLatin1String("1"); }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.file);
        const QString path = inFolder(QString::fromLatin1(reader.file));
        // Blank lines pad the file to the limit, and one byte past it.
        const QByteArray atLimit =
            reader.firstLines + QByteArray(MaxSettingsFileBytes - reader.firstLines.size(), '\n');
        writeBytes(path, atLimit);
        // At exactly the limit the values are read.
        EXPECT_TRUE(reader.readsTheFile());
        writeBytes(path, atLimit + '\n');
        // One byte over, the whole file counts as damaged, valid first lines included.
        EXPECT_FALSE(reader.readsTheFile());
        // Where /dev/zero exists, a symbolic link to it in place of the file must read as damaged
        // and not run on.
        if (QFile::exists(QStringLiteral("/dev/zero"))) {
            QFile::remove(path);
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
            EXPECT_FALSE(reader.readsTheFile());
        }
        QFile::remove(path);
    }
    // A palette with all fifteen valid lines but over the limit keeps none of them, unlike the
    // short files earlier, which keep what they have.
    writeBytes(inFolder("TavelorC.ini"),
               kDefaultPaletteContent + QByteArray(MaxSettingsFileBytes, '\n'));
    const settings::PaletteRead damaged = BlockPaletteFile::read();
    EXPECT_FALSE(damaged.intact);
    EXPECT_EQ(damaged.palette, BlockPalette::defaults());
}

// A named pipe where a settings file belongs is no file: it reads at once as a damaged file
// whose values take their defaults, where opening it would wait for a writer for ever.
TEST_F(SettingsFilesTest, ANamedPipeInPlaceOfASettingsFileReadsAsDamaged) {
    struct Reader {
        const char* file;
        std::function<bool()> readsDefaults;
    };
    // Each check is true when its reader fell back to defaults or, for Tavelor3.ini, gave no
    // values.
    const std::vector<Reader> readers = {
        {"TavelorWeb.ini",
         [] {
             return weblinks::WebLinks::read().makerSite ==
                    weblinks::WebLinks::defaults().makerSite;
         }},
        {"TavelorImport.ini",
         [] {
             return import::ImportServers::read().courseServer ==
                    import::ImportServers::defaults().courseServer;
         }},
        {"Tavelor.ini",
         [] {
             const settings::FavouriteAreasRead read = FavouriteAreasFile::read();
             return !read.intact && read.values == FavouriteAreas::defaults();
         }},
        {"TavelorC.ini",
         [] {
             const settings::PaletteRead read = BlockPaletteFile::read();
             return !read.intact && read.palette == BlockPalette::defaults();
         }},
        {"Tavelor3.ini", [] { return WindowPlacementFile::read().isEmpty(); }},
        {"time.ini",
         [] {
             // readSettingsFile reports the pipe as found yet gives no content.
             bool found = false;
             return !readSettingsFile(inFolder("time.ini"), &found) && found;
         }},
    };
    // Each pipe is made just before its reader runs; a pipe that cannot be made skips the rest of
    // the test.
    testsupport::NamedPipes pipes;
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.file);
        if (!pipes.make(inFolder(QString::fromLatin1(reader.file))))
            GTEST_SKIP() << "no named pipes on this system";
        EXPECT_TRUE(reader.readsDefaults());
        EXPECT_FALSE(pipes.blocked());
    }
}

} // namespace
