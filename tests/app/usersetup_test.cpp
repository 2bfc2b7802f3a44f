/*
 * Tests the usersetup dialog, which edits three favourite areas, a delete-catalog-at-start flag
 * and the block palette, and also the helper that copies favourite areas into a search area list.
 * Each test runs in a scratch data folder and may write a catalog whose courses carry chosen
 * areas, then calls Form_Load with a palette. It then drives the dialog through its click methods:
 * ButtonPlus1 resets, ButtonPlus2 saves and accepts, ButtonPlus3 cancels, and ButtonPlus4 picks a
 * swatch's colour. Saves are checked both by the bytes on disk and by the settingsSaved signal,
 * which carries the areas and then the palette.
 */
#include "app/ui/usersetup.h"

#include "app_fixture.h"
#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "catalog/track_catalog.h"
#include "common/cp949.h"
#include "platform/ui/ButtonPlus.h"
#include "search/ui/area_box.h"
#include "support/catalog_rows.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using testsupport::ScriptedColourDialog;
using testsupport::ScriptedMessageBoxes;

// The favourite areas file and the palette file, both inside the data folder.
const QString AreasFile = QStringLiteral("Tavelor.ini");
const QString PaletteFile = QStringLiteral("TavelorC.ini");

// A catalog whose courses name these areas (a null text is stored as Null).
void writeCatalogWithAreas(const QStringList& areas) {
    // Every field is set to a blank and only nouse3 carries the area. The single load record keeps
    // the catalog from counting as empty.
    const QString path = catalog::catalogPath();
    catalog::writeEmptyCatalog(path);
    auto db = std::make_shared<catalog::Connection>(path, catalog::Connection::Mode::ReadWrite);
    std::vector<CourseRecord> rows;
    for (const QString& area : areas) {
        CourseRecord row;
        for (int i = 0; i < CourseRecord::FieldCount; ++i)
            row.field(i) = QStringLiteral(" ");
        row.nouse3 = area;
        rows.push_back(row);
    }
    testsupport::insertCourses(db, rows);
    testsupport::insertLoadRecords(db, {QStringLiteral("2014-1 비공학계열")});
}

// The three area lists, Combo1 to Combo3.
std::array<QComboBox*, 3> areaBoxes(const usersetup& dialog) {
    return {testsupport::child<QComboBox>(dialog, "Combo1"),
            testsupport::child<QComboBox>(dialog, "Combo2"),
            testsupport::child<QComboBox>(dialog, "Combo3")};
}

// Swatches are named from 0, while palette colours are numbered from 1, so swatch 14 shows colour
// 15.
platform::ButtonPlus* swatch(const usersetup& dialog, int index) {
    return testsupport::child<platform::ButtonPlus>(dialog,
                                                    QStringLiteral("ButtonPlus4_%1").arg(index));
}

QStringList entries(const QComboBox& box) {
    QStringList list;
    for (int i = 0; i < box.count(); ++i)
        list << box.itemText(i);
    return list;
}

// The default palette with only colour 1 changed.
BlockPalette paletteOf(quint32 first) {
    BlockPalette palette = BlockPalette::defaults();
    palette.setColour(1, first);
    return palette;
}

class UsersetupTest : public ::testing::Test {
protected:
    apptest::DataFolderScope folder;
};

TEST_F(UsersetupTest, OpeningShowsTheFileThePaletteAndTheCatalogsAreas) {
    // The null area is left out of the lists, and each of the three boxes gets the same two
    // entries.
    writeCatalogWithAreas({QStringLiteral("교양필수"), QString(), QStringLiteral("기초교양")});
    settings::FavouriteAreas saved = settings::FavouriteAreas::defaults();
    saved.areas[1] = QStringLiteral("수동 입력 영역");
    saved.deleteCatalogAtStart = true;
    ASSERT_TRUE(settings::FavouriteAreasFile::write(saved, nullptr, folder.file(AreasFile)));

    usersetup dialog;
    dialog.Form_Load(paletteOf(0xFFFFFF));
    for (QComboBox* box : areaBoxes(dialog)) {
        EXPECT_EQ(entries(*box), QStringList({"교양필수", "기초교양"}));
        EXPECT_TRUE(box->isEnabled());
    }
    // An area that was never chosen shows its marker text, and the hand-typed area 2 shows as
    // saved.
    EXPECT_EQ(areaBoxes(dialog)[0]->currentText(), QStringLiteral("영역선택 #1"));
    EXPECT_EQ(areaBoxes(dialog)[1]->currentText(), QStringLiteral("수동 입력 영역"));
    // The check box reflects the saved delete flag.
    EXPECT_TRUE(testsupport::child<QCheckBox>(dialog, "Check1")->isChecked());
    EXPECT_EQ(swatch(dialog, 0)->faceColor(), 0xFFFFFFU);
    EXPECT_EQ(swatch(dialog, 14)->faceColor(), BlockPalette::defaults().colour(15));
    EXPECT_EQ(swatch(dialog, 4)->caption(), QStringLiteral("색상 5 *"));
    EXPECT_EQ(swatch(dialog, 5)->caption(), QStringLiteral("색상 6"));
}

TEST_F(UsersetupTest, WithoutACatalogTheAreaBoxesCloseAndKeepTheirTexts) {
    // Without a catalog, Form_Load shows one request box, which is answered here.
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    usersetup dialog;
    dialog.Form_Load(BlockPalette::defaults());
    ASSERT_EQ(boxes.calls().size(), 1U);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("수강편람 생성 요청"));
    for (QComboBox* box : areaBoxes(dialog)) {
        // Each box is disabled and empty, yet its edit text still shows the marker.
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->count(), 0);
    }
    EXPECT_EQ(areaBoxes(dialog)[2]->currentText(), QStringLiteral("영역선택 #3"));
}

TEST_F(UsersetupTest, ResetThenCancelWritesNothing) {
    writeCatalogWithAreas({QStringLiteral("교양필수")});
    usersetup dialog;
    QSignalSpy saved(&dialog, &usersetup::settingsSaved);
    dialog.Form_Load(paletteOf(0x123456));
    // The reset happens in the dialog only; cancelling afterwards must write neither file and emit
    // no signal.
    dialog.ButtonPlus1_Click();
    dialog.ButtonPlus3_Click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.file(AreasFile)));
    EXPECT_FALSE(QFileInfo::exists(folder.file(PaletteFile)));
}

TEST_F(UsersetupTest, ResetThenOkWritesTheMarkersNoDeletionAndTheDefaultPalette) {
    writeCatalogWithAreas({QStringLiteral("교양필수")});
    usersetup dialog;
    QSignalSpy saved(&dialog, &usersetup::settingsSaved);
    dialog.Form_Load(paletteOf(0x123456));
    // The typed area and the ticked check box come before the reset, so the reset must override
    // both.
    areaBoxes(dialog)[0]->setEditText(QStringLiteral("교양필수"));
    testsupport::child<QCheckBox>(dialog, "Check1")->setChecked(true);
    dialog.ButtonPlus1_Click();
    dialog.ButtonPlus2_Click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The areas file holds the three marker texts in quotes and 0 for the cleared delete flag,
    // encoded in code page 949.
    const QByteArray areas = *cp949::encode(
        QStringLiteral("\"영역선택 #1\"\r\n\"영역선택 #2\"\r\n\"영역선택 #3\"\r\n0\r\n"));
    EXPECT_EQ(testsupport::readBytes(folder.file(AreasFile)), areas);
    // The palette file holds the fifteen default colours, one decimal number a line.
    EXPECT_EQ(testsupport::readBytes(folder.file(PaletteFile)),
              QByteArray("33023\r\n40896\r\n15370311\r\n41504\r\n43593\r\n21702\r\n8594421\r\n"
                         "32768\r\n16576\r\n13273088\r\n45018\r\n14221988\r\n4295041\r\n196\r\n"
                         "1278355\r\n"));
    ASSERT_EQ(saved.count(), 1);
    // Argument 0 of the signal is the areas and argument 1 the palette, and both equal the
    // defaults.
    EXPECT_EQ(saved[0][0].value<settings::FavouriteAreas>(), settings::FavouriteAreas::defaults());
    EXPECT_EQ(saved[0][1].value<BlockPalette>(), BlockPalette::defaults());
}

TEST_F(UsersetupTest, AnAreaTheFileCannotHoldIsRefusedBeforeAnythingIsWritten) {
    writeCatalogWithAreas({QStringLiteral("교양필수")});
    usersetup dialog;
    QSignalSpy saved(&dialog, &usersetup::settingsSaved);
    dialog.Form_Load(BlockPalette::defaults());
    // An emoji cannot be encoded in code page 949, so saving must stop with an input error box.
    areaBoxes(dialog)[2]->setEditText(QStringLiteral("영역 😀"));
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    dialog.ButtonPlus2_Click();
    ASSERT_EQ(boxes.calls().size(), 1U);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
    EXPECT_EQ(saved.count(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The refusal comes before either file is written.
    EXPECT_FALSE(QFileInfo::exists(folder.file(AreasFile)));
    EXPECT_FALSE(QFileInfo::exists(folder.file(PaletteFile)));
}

// The colours cannot be written (a folder holds their place): the areas file keeps what it
// had, the failure is shown and the window stays open.
TEST_F(UsersetupTest, WhenOneFileCannotBeWrittenNeitherChanges) {
    writeCatalogWithAreas({QStringLiteral("교양필수")});
    settings::FavouriteAreas old = settings::FavouriteAreas::defaults();
    old.areas[0] = QStringLiteral("예전 영역");
    ASSERT_TRUE(settings::FavouriteAreasFile::write(old, nullptr, folder.file(AreasFile)));
    const QByteArray oldAreas = testsupport::readBytes(folder.file(AreasFile));
    // A folder with a file inside it sits at the palette file's path, so the palette cannot be
    // written there.
    ASSERT_TRUE(QDir().mkpath(QDir(folder.file(PaletteFile)).filePath(QStringLiteral("x"))));

    usersetup dialog;
    QSignalSpy saved(&dialog, &usersetup::settingsSaved);
    dialog.Form_Load(BlockPalette::defaults());
    areaBoxes(dialog)[0]->setEditText(QStringLiteral("교양필수"));
    testsupport::child<QCheckBox>(dialog, "Check1")->setChecked(true);
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    dialog.ButtonPlus2_Click();

    ASSERT_EQ(boxes.calls().size(), 1U);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    // The error box names the palette file that failed.
    EXPECT_TRUE(boxes.calls()[0].text.contains(PaletteFile)) << boxes.calls()[0].text.toStdString();
    // The areas file keeps its old bytes even though its own write could succeed.
    EXPECT_EQ(testsupport::readBytes(folder.file(AreasFile)), oldAreas);
    // The pattern also matches names with a suffix after ".ini", so any temporary copy left beside
    // the file would show.
    EXPECT_EQ(QDir(QFileInfo(folder.file(AreasFile)).path())
                  .entryList({QStringLiteral("Tavelor*.ini*")}, QDir::Files),
              QStringList{AreasFile});
    EXPECT_EQ(saved.count(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(UsersetupTest, ATypedQuoteIsDroppedAndAHandTypedAreaIsSaved) {
    writeCatalogWithAreas({QStringLiteral("교양필수")});
    usersetup dialog;
    dialog.Form_Load(BlockPalette::defaults());
    // The line edit is cleared first, so only the typed keys remain.
    areaBoxes(dialog)[0]->lineEdit()->clear();
    // The keys go through the line edit one by one, and the typed quote is dropped.
    QTest::keyClicks(areaBoxes(dialog)[0]->lineEdit(), QStringLiteral("a\"b"));
    EXPECT_EQ(areaBoxes(dialog)[0]->currentText(), QStringLiteral("ab"));
    dialog.ButtonPlus2_Click();
    // The saved file is read back to confirm the hand-typed value.
    EXPECT_EQ(settings::FavouriteAreasFile::read(folder.file(AreasFile)).values.areas[0],
              QStringLiteral("ab"));
}

TEST_F(UsersetupTest, ASwatchKeepsItsColourWhenTheColourDialogIsCancelled) {
    writeCatalogWithAreas({QStringLiteral("교양필수")});
    usersetup dialog;
    dialog.Form_Load(paletteOf(0xFFFFFF));
    ScriptedColourDialog colours;
    // The first colour pick is cancelled and the second returns a colour.
    colours.expectCancel().expect(QColor(0x12, 0x34, 0x56));
    dialog.ButtonPlus4_Click(0);
    EXPECT_EQ(swatch(dialog, 0)->faceColor(), 0xFFFFFFU);
    dialog.ButtonPlus4_Click(0);
    // A cancelled pick leaves white. The picked colour is stored with red in the lowest byte, so
    // red 0x12, green 0x34 and blue 0x56 give 0x563412.
    EXPECT_EQ(swatch(dialog, 0)->faceColor(), 0x563412U);
    ASSERT_EQ(colours.calls().size(), 2U);
    // The colour dialog opens on the swatch's current colour, with this title.
    EXPECT_EQ(colours.calls()[0].initial, QColor(Qt::white));
    EXPECT_EQ(colours.calls()[0].title, QStringLiteral("셀 색상을 선택해 주세요."));
}

TEST(AreaBoxFavouritesTest, TheSlotsAreReplacedOnlyWhenTheTracksListIsThere) {
    settings::FavouriteAreas areas = settings::FavouriteAreas::defaults();
    areas.areas = {QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")};
    // The caption is the architecture track's title, built from the same suffix the catalog code
    // uses.
    const QString architecture = QStringLiteral("Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기]") +
                                 catalog::trackCaptionSuffix(catalog::Track::Architecture);
    QComboBox box;
    for (int i = 0; i < 40; ++i)
        box.addItem(QString::number(i));
    // With 40 entries, the last three (37 to 39) become the three areas and entry 36 is kept.
    EXPECT_TRUE(search::replaceFavouriteAreas(box, architecture, areas));
    EXPECT_EQ(box.itemText(36), QStringLiteral("36"));
    EXPECT_EQ(entries(box).mid(37), QStringList({"가", "나", "다"}));

    QComboBox empty;
    // An empty list is not changed and the call returns false.
    EXPECT_FALSE(search::replaceFavouriteAreas(empty, QStringLiteral("Tavelor"), areas));
    EXPECT_EQ(empty.count(), 0);
    QComboBox shortBox;
    shortBox.addItem(QStringLiteral("x"));
    // A one-item list is also too short, so it returns false and keeps its only entry.
    EXPECT_FALSE(search::replaceFavouriteAreas(shortBox, architecture, areas));
    EXPECT_EQ(entries(shortBox), QStringList({"x"}));
}

} // namespace
