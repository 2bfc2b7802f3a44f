/*
 * Tests the area finder in two layers. The first is the plain helpers: they find the first area
 * holding a typed text, find the first free favourite slot for a caption, and rewrite one value of
 * the favourite-areas file. The second is the finder dialog, driven against a main window built on
 * a fixture catalog. The fixture's prepare step writes a favourites file with three free slot
 * markers. Tests install the catalog and set the caption before calling finder(), so the dialog
 * and the main window's area box both see them. Message boxes are scripted through boxes, whose
 * recorded calls each test inspects.
 */
#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "area_fixture.h"
#include "catalog/catalog_file.h"
#include "catalog/catalog_schema.h"
#include "common/settings_files.h"
#include "fixture_catalog.h"
#include "platform/ui/ButtonPlus.h"
#include "search/area_finder.h"
#include "search/ui/simple_combo.h"
#include "search/ui/sugangareadirect.h"
#include "support/main_window_readers.h"
#include "support/started_main_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using areatest::ansi;
using areatest::readBytes;
using platform::MsgAnswer;
using platform::MsgIcon;

// Captions as the main window title shows them. The last word after a blank names the track, and
// the track decides where the favourite slots start (37 for Architecture, 36 for Engineering, per
// the slot cases below).
const QString Architecture =
    QStringLiteral("Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 건축학계열");
const QString Engineering = QStringLiteral("Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 공학계열");
const QString Machines = QStringLiteral("과학기술대학 - 기계정보공학과");
const QString Electronics = QStringLiteral("과학기술대학 - 전자전기컴퓨터공학부");

// ---- The finder's logic ------------------------------------------------------------------

TEST(AreaFinderLogicTest, FirstAreaHoldingTheText) {
    // Indices count from 0 into the list. The first entry that contains the text wins, so a text
    // found in several areas gives the lowest index.
    const QStringList areas = {Machines, Electronics, "교직", "상경대학 - 상경학부"};
    EXPECT_EQ(search::firstAreaContaining(areas, "전자"), 1);
    // Both of the first two areas contain this character; index 0 shows the scan stops at the
    // first hit.
    EXPECT_EQ(search::firstAreaContaining(areas, "학"), 0);
    EXPECT_EQ(search::firstAreaContaining(areas, "상경대학 - 상경학부"), 3);
    // The trailing blank makes this miss: the area containing that character has nothing after it.
    EXPECT_EQ(search::firstAreaContaining(areas, "직 "), std::nullopt);
    // Exact characters: no case folding.
    EXPECT_EQ(search::firstAreaContaining({"MSC 교과 - MSC수학"}, "msc"), std::nullopt);
    // An empty list gives no index, not 0.
    EXPECT_EQ(search::firstAreaContaining({}, "x"), std::nullopt);
}

// Builds an area box of `fixed` placeholder entries followed by the favourites, so favourite n
// sits at index fixed + n - 1; with fixed 36, slot 1 is at 36.
QStringList areaBox(int fixed, const QStringList& favourites) {
    QStringList box;
    for (int i = 0; i < fixed; ++i)
        box << QStringLiteral("fixed %1").arg(i);
    return box + favourites;
}

// One row of the free-slot table: id becomes the test name, and slot is the expected slot counted
// from 1, or none.
struct SlotCase {
    const char* id;
    QStringList box;
    QString caption;
    std::optional<int> slot;
};

// Engineering looks for slot n's marker at index 35 + n, Architecture at 36 + n. A slot is free
// only when that exact index holds its own marker, so any text there, or the wrong marker, makes
// it used.
const SlotCase kSlots[] = {
    {"AllFree", areaBox(36, {"영역선택 #1", "영역선택 #2", "영역선택 #3"}), Engineering, 1},
    {"FirstUsed", areaBox(36, {"교직", "영역선택 #2", "영역선택 #3"}), Engineering, 2},
    {"OnlyThirdFree", areaBox(36, {"교직", "게임학부 - 게임학부", "영역선택 #3"}), Engineering, 3},
    {"AllUsed", areaBox(36, {"교직", "a", "b"}), Engineering, std::nullopt},
    // A marker out of its own slot does not count as free.
    {"MarkerInAnotherSlot", areaBox(36, {"영역선택 #2", "영역선택 #1", "b"}), Engineering,
     std::nullopt},
    {"ArchitectureLooksFrom37", areaBox(37, {"영역선택 #1", "영역선택 #2", "영역선택 #3"}),
     Architecture, 1},
    // The caption decides where the slots are looked for.
    {"ArchitectureCaptionOnAShorterList",
     areaBox(36, {"영역선택 #1", "영역선택 #2", "영역선택 #3"}), Architecture, std::nullopt},
    {"EmptyBox", {}, Engineering, std::nullopt},
};

class FreeSlotTest : public ::testing::TestWithParam<SlotCase> {};

// For ArchitectureCaptionOnAShorterList, the 39-entry box is read from 37. Index 37 holds marker
// #2, 38 holds #3 and 39 is past the end, so no slot is free.
TEST_P(FreeSlotTest, FirstMarkerAtItsPlace) {
    EXPECT_EQ(search::firstFreeFavouriteSlot(GetParam().box, GetParam().caption), GetParam().slot);
}

// The name generator returns id because gtest accepts only ASCII letters, digits and underscores
// in test names.
INSTANTIATE_TEST_SUITE_P(Boxes, FreeSlotTest, ::testing::ValuesIn(kSlots),
                         [](const auto& info) { return std::string(info.param.id); });

// The favourite-areas file as the settings dialog writes it.
QByteArray iniBytes(const QString& a1, const QString& a2, const QString& a3, int flag) {
    // Each of the three areas is quoted and encoded with ansi, then the flag follows unquoted.
    // Every line ends in CR LF, so comparing with the file checks its exact bytes.
    return "\"" + ansi(a1) + "\"\r\n\"" + ansi(a2) + "\"\r\n\"" + ansi(a3) + "\"\r\n" +
           QByteArray::number(flag) + "\r\n";
}

TEST(AreaFinderLogicTest, StoringASlotChangesOnlyThatValue) {
    areatest::DataFolderScope folder;
    const QString file = settings::FavouriteAreasFile::path();
    // The third value holds characters beyond ASCII. Matching bytes afterwards shows untouched
    // values and the flag 1 are written back exactly.
    areatest::writeBytes(file, iniBytes("교직", "영역선택 #2", "똠방각하, 힣", 1));

    // Slots count from 1: slot 2 is the second quoted line.
    ASSERT_TRUE(search::storeFavouriteArea(2, Electronics));
    EXPECT_EQ(readBytes(file), iniBytes("교직", Electronics, "똠방각하, 힣", 1));

    // An empty area is stored as an empty quoted line, not dropped.
    ASSERT_TRUE(search::storeFavouriteArea(3, ""));
    EXPECT_EQ(readBytes(file), iniBytes("교직", Electronics, "", 1));
}

TEST(AreaFinderLogicTest, AFailedWriteKeepsTheFile) {
    areatest::DataFolderScope folder;
    // A folder in the file's place cannot be replaced.
    const QString file = settings::FavouriteAreasFile::path();
    // mkpath makes a directory at the file's own path, so the write has no file it can replace.
    ASSERT_TRUE(QDir().mkpath(file));
    QString why;
    // On failure the call returns false and puts a reason in the optional out string.
    EXPECT_FALSE(search::storeFavouriteArea(1, "교직", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(QFileInfo(file).isDir());
}

// ---- The finder window ---------------------------------------------------------------

class AreaFinderTest : public ::testing::Test {
protected:
    // make builds the main window without starting it; each test then installs the catalog and
    // sets the caption itself.
    AreaFinderTest() { window.make(); }

    void installCatalog() {
        // Six courses over five area values. Two courses share one area, and the sixth one's area
        // is set to null next, so the finder should list four areas.
        FixtureCatalog fixture({fixtureCourse("1", "전자회로", "3", "월1,2", Electronics),
                                fixtureCourse("2", "동역학", "3", "화1,2", Machines),
                                fixtureCourse("3", "교육학개론", "2", "수3", "교직"),
                                fixtureCourse("4", "회계원리", "3", "목1", "상경대학 - 상경학부"),
                                fixtureCourse("5", "재무관리", "3", "금1", "상경대학 - 상경학부"),
                                fixtureCourse("6", "빈영역", "1", "금2", "x")});
        fixture.setNull("6", "nouse3");
        // QFile::copy does not overwrite an existing file, so this succeeds only while no catalog
        // sits at catalogPath yet.
        ASSERT_TRUE(QFile::copy(fixture.path(), catalog::catalogPath()));
    }

    void showCaption(const QString& caption) {
        // Calling comboitem after setting the title makes the main window's area box match the
        // caption. The tests below see 39 entries for Engineering and none for a caption without a
        // track.
        main->setWindowTitle(caption);
        main->comboitem();
    }

    // Tests call this once each, after the catalog and caption it depends on are in place.
    sugangareadirect& finder() { return windows.fresh<sugangareadirect>(); }

    void enter(sugangareadirect& f) {
        // Return in the combo's edit line: per the tests below, the first press selects a match
        // and the second confirms it.
        QTest::keyClick(testsupport::child<SimpleCombo>(f, "Combo1")->edit(), Qt::Key_Return);
    }

    // Typed key by key; QTest's own typing knows only ASCII.
    static void type(QWidget* into, const QString& text) {
        // Each QChar goes as the event text with Key_unknown, so the edit inserts it whatever the
        // character is.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, into, Qt::Key_unknown, QString(c), {});
    }

    // The main window made, not started, on a folder with three favourite areas.
    testsupport::StartedMainWindow window{
        {.answers = {},
         .prepare =
             [] {
                 // Three free markers and flag 0, so every slot starts free.
                 areatest::writeBytes(settings::FavouriteAreasFile::path(),
                                      iniBytes("영역선택 #1", "영역선택 #2", "영역선택 #3", 0));
             },
         .startNow = false}};
    // These references bind to parts of window, so they must stay declared after it: members
    // initialise in declaration order.
    testsupport::ScriptedMessageBoxes& boxes = window.boxes;
    WindowRegistry& windows = window.windows;
    std::unique_ptr<frmDemo>& main = window.w;
};

TEST_F(AreaFinderTest, ListsTheCatalogsAreasInOrderWithoutNull) {
    installCatalog();
    sugangareadirect& f = finder();
    EXPECT_EQ(f.windowTitle(), "Tavelor 수강편람 영역 찾기");
    EXPECT_EQ(f.size(), QSize(537, 311));
    // The prompt stays in the edit until typed over, and listIndex -1 means nothing is selected.
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->text(), "검색어를 입력해 주세요.");
    // Distinct, non-null areas in ascending order, not catalog order: the course with the null
    // area is left out and the shared area appears once.
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->items(),
              QStringList({Machines, Electronics, "교직", "상경대학 - 상경학부"}));
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->listIndex(), -1);
    EXPECT_TRUE(testsupport::child<SimpleCombo>(f, "Combo1")->isEnabled());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(AreaFinderTest, EnterSelectsTheFirstMatchAndEnterAgainConfirms) {
    installCatalog();
    showCaption(Engineering);
    sugangareadirect& f = finder();
    QSignalSpy closed(&f, &QDialog::finished);
    // The prompt is selected: typing replaces it.
    type(testsupport::child<SimpleCombo>(f, "Combo1")->edit(), "전자");
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->text(), "전자");

    // First Enter selects and shows the first area containing the text, index 1. The main window's
    // box keeps the design text and the dialog stays open.
    enter(f);
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->listIndex(), 1);
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->text(), Electronics);
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->currentText(),
              "검색어 입력 / 영역 선택");
    EXPECT_EQ(closed.count(), 0);

    // A second Enter with a selection confirms it: the area goes to the main window's box and the
    // dialog finishes.
    enter(f);
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->currentText(), Electronics);
    EXPECT_EQ(closed.count(), 1);
    // 39 is 36 fixed plus 3 favourites for Engineering, so confirming sets the box's text without
    // adding an entry.
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->count(), 39);
}

TEST_F(AreaFinderTest, TypingAfterAChoiceUnselectsAndEnterSearchesAgain) {
    installCatalog();
    sugangareadirect& f = finder();
    testsupport::child<SimpleCombo>(f, "Combo1")->setListIndex(2);
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->text(), "교직");
    // keyClicks is enough here because the text is ASCII. Any edit after a choice drops the
    // selection.
    QTest::keyClicks(testsupport::child<SimpleCombo>(f, "Combo1")->edit(), "x");
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->listIndex(), -1);
    // "교직x" is in no area: nothing changes.
    enter(f);
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->listIndex(), -1);
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->text(), "교직x");
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->currentText(),
              "검색어 입력 / 영역 선택");
}

TEST_F(AreaFinderTest, ConfirmWithoutAChoiceLeavesTheAreaBox) {
    installCatalog();
    sugangareadirect& f = finder();
    QSignalSpy closed(&f, &QDialog::finished);
    type(testsupport::child<SimpleCombo>(f, "Combo1")->edit(), "교직");
    // ButtonPlus2 closes the dialog. With no entry selected, the typed text is not passed on, even
    // though it names an area.
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus2")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->currentText(),
              "검색어 입력 / 영역 선택");
}

TEST_F(AreaFinderTest, CancelCloses) {
    installCatalog();
    sugangareadirect& f = finder();
    QSignalSpy closed(&f, &QDialog::finished);
    testsupport::child<SimpleCombo>(f, "Combo1")->setListIndex(0);
    // ButtonPlus3 closes without passing on the selected area.
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus3")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->currentText(),
              "검색어 입력 / 영역 선택");
}

TEST_F(AreaFinderTest, ChoosingWithTheMouseShowsTheArea) {
    installCatalog();
    sugangareadirect& f = finder();
    QListWidget* list = testsupport::child<SimpleCombo>(f, "Combo1")->list();
    // The dialog must be shown so the list has geometry for visualItemRect.
    f.show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->listIndex(), 3);
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->text(), "상경대학 - 상경학부");
}

TEST_F(AreaFinderTest, FavouriteGoesToTheFirstFreeSlotOfTheArchitectureList) {
    installCatalog();
    showCaption(Architecture);
    sugangareadirect& f = finder();
    testsupport::child<SimpleCombo>(f, "Combo1")->setListIndex(1);

    // ButtonPlus1 stores the selected area in the first free slot, then both the main window's box
    // and the file change.
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus1")->click();
    // Architecture puts slot 1 at 37, so index 36 stays the last fixed entry.
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->itemText(37), Electronics);
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->itemText(36), "게임학부 - 게임학부");
    EXPECT_EQ(readBytes(settings::FavouriteAreasFile::path()),
              iniBytes(Electronics, "영역선택 #2", "영역선택 #3", 0));

    // The finder stays open; the next area takes the next slot.
    testsupport::child<SimpleCombo>(f, "Combo1")->setListIndex(2);
    // Slot 1 now holds an area, so the first free marker is slot 2, at 38.
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus1")->click();
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->itemText(38), "교직");
    EXPECT_EQ(readBytes(settings::FavouriteAreasFile::path()),
              iniBytes(Electronics, "교직", "영역선택 #3", 0));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(AreaFinderTest, SecondSlotIsWrittenAndTheRestOfTheFileKept) {
    installCatalog();
    // Written before showCaption, so the main window's box is built from this file with slot 1
    // already used.
    areatest::writeBytes(settings::FavouriteAreasFile::path(),
                         iniBytes("교직", "영역선택 #2", "영역선택 #3", 1));
    showCaption(Engineering);
    sugangareadirect& f = finder();
    testsupport::child<SimpleCombo>(f, "Combo1")->setListIndex(0);
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus1")->click();
    // Engineering's slot 2 sits at 37. The file's flag 1 and its other values are written back
    // unchanged.
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->itemText(37), Machines);
    EXPECT_EQ(readBytes(settings::FavouriteAreasFile::path()),
              iniBytes("교직", Machines, "영역선택 #3", 1));
}

TEST_F(AreaFinderTest, NoFreeSlotIsToldAndChangesNothing) {
    installCatalog();
    const QByteArray full = iniBytes("교직", "a", "b", 0);
    areatest::writeBytes(settings::FavouriteAreasFile::path(), full);
    showCaption(Engineering);
    sugangareadirect& f = finder();
    testsupport::child<SimpleCombo>(f, "Combo1")->setListIndex(0);
    // The answer is queued before the click that raises the message box.
    boxes.expect(MsgAnswer::Ok);
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus1")->click();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "즐겨찾는 영역을 더 이상 지정할 수 없습니다! 환경 설정에서 "
                                     "직접 변경 혹은 초기화를 선택하십시오.");
    EXPECT_EQ(boxes.calls()[0].title, "Tavelor");
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    // With all three slots used, nothing is written and the box's first favourite stays.
    EXPECT_EQ(readBytes(settings::FavouriteAreasFile::path()), full);
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->itemText(36), "교직");
}

// A caption without a track (a catalog of no known track) gives an area box without slots.
TEST_F(AreaFinderTest, WithoutATrackThereAreNoSlotsToFill) {
    installCatalog();
    // Read before the caption changes, so the comparison covers the whole attempt.
    const QByteArray before = readBytes(settings::FavouriteAreasFile::path());
    showCaption(QStringLiteral("Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기]"));
    sugangareadirect& f = finder();
    testsupport::child<SimpleCombo>(f, "Combo1")->setListIndex(0);
    boxes.expect(MsgAnswer::Ok);
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus1")->click();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "현재 수강편람에는 즐겨찾는 영역을 지정할 자리가 없습니다.");
    EXPECT_EQ(boxes.calls()[0].title, "Tavelor");
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(readBytes(settings::FavouriteAreasFile::path()), before);
    // The main window's box is empty for a caption without a track, which leaves no slot to find.
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->count(), 0);
}

TEST_F(AreaFinderTest, FavouriteWithoutAChoiceDoesNothing) {
    installCatalog();
    showCaption(Engineering);
    const QByteArray before = readBytes(settings::FavouriteAreasFile::path());
    sugangareadirect& f = finder();
    // With nothing selected the button stores nothing, and the slot 1 marker stays at 36.
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus1")->click();
    EXPECT_EQ(readBytes(settings::FavouriteAreasFile::path()), before);
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->itemText(36), "영역선택 #1");
}

TEST_F(AreaFinderTest, WithoutACatalogTheButtonOnlyTellsSo) {
    boxes.expect(MsgAnswer::Ok);
    // Without a catalog, ButtonPlus10 on the main window shows the message and no finder gets
    // loaded.
    testsupport::child<platform::ButtonPlus>(*main, "ButtonPlus10")->click();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              "Tavelor 수강편람 파일이 없습니다! 수강편람 마법사를 실행해 주세요.");
    EXPECT_EQ(boxes.calls()[0].title, "수강편람 생성 요청");
    EXPECT_EQ(windows.loaded<sugangareadirect>(), nullptr);
}

TEST_F(AreaFinderTest, WithoutACatalogTheFinderOpensDisabled) {
    boxes.expect(MsgAnswer::Ok);
    // Building the finder directly still shows the message and leaves the combo disabled, yet
    // ButtonPlus2 can close it.
    sugangareadirect& f = finder();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "수강편람 생성 요청");
    EXPECT_FALSE(testsupport::child<SimpleCombo>(f, "Combo1")->isEnabled());
    QSignalSpy closed(&f, &QDialog::finished);
    testsupport::child<platform::ButtonPlus>(f, "ButtonPlus2")->click();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(AreaFinderTest, ACatalogWithoutCoursesIsTold) {
    // A catalog file without courses gets its own message and title; the combo stays disabled and
    // empty.
    catalog::writeEmptyCatalog(catalog::catalogPath());
    boxes.expect(MsgAnswer::Ok);
    sugangareadirect& f = finder();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              "수강편람 자료를 입력하지 않으셨습니다. 수강편람 마법사를 실행해 주세요.");
    EXPECT_EQ(boxes.calls()[0].title, "파일 오류");
    EXPECT_FALSE(testsupport::child<SimpleCombo>(f, "Combo1")->isEnabled());
    EXPECT_EQ(testsupport::child<SimpleCombo>(f, "Combo1")->count(), 0);
}

} // namespace
