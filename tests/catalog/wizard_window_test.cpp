/*
 * Tests the catalog wizard dialog against a main window that the fixture builds but does not
 * start. The tests cover how the year, term and campus boxes are filled, and how the reset
 * checkbox's caption, tick and enabled state follow the installed catalog, the favourites file and
 * the chosen track. They also cover what the start button does. Each test opens its own wizard
 * through the window registry and queues the message box answers it expects, in order. It then
 * calls ButtonPlus1_Click and reads back the recorded boxes, the files on disk and the main
 * window's grid, title and area combo. Snapshot gathers the state that a refused or failed install
 * must leave exactly as it was.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "app/window_title.h"
#include "catalog/catalog_file.h"
#include "catalog/catalog_install.h"
#include "catalog/connection.h"
#include "catalog/ui/wizard.h"
#include "common/settings_files.h"
#include "common/status_texts.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/area_box_list.h"
#include "support/main_window_readers.h"
#include "support/started_main_window.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using catalog::Track;
using platform::MsgAnswer;
using platform::MsgIcon;
using testsupport::child;
using wizardtest::readBytes;

const QString Notice = QStringLiteral(
    "누리모대학교 정보전산원에서 Tavelor에 대하여, 학교 서버에 부하를 발생시키는 프로그램은 배포할 "
    "수 없다는 것이 공식 입장임을 알려왔습니다.\r\n따라서 Tavelor 수강편람 마법사의 수강편람 "
    "다운로드 기능을 차단하였습니다.\r\n\r\n대신, 2014년 3월 6일자 수강편람을 미리 탑재하여 학교 "
    "서버에 접속하지 않고도 수강편람을 검색할 수 있게 하였습니다.");
const QString Done = QStringLiteral(
    "3월 6일자 수강편람이 연결되었습니다. 이 이후의 수강편람 변동 사항은 반영되어 있지 않음을 "
    "유의해 주십시오.\r\n\r\n이제 강좌를 검색하실 수 있습니다.");
const QString SameSemester =
    QStringLiteral("수강편람을 갱신하므로 기존 관심 강의 목록을 삭제합니다.");
const QString OtherSemester =
    QStringLiteral("새로운 학기의 수강편람으로 갱신하므로 현재 관심 강의 목록을 초기화합니다.");
const QString NoFavourites = QStringLiteral("관심 강의 목록이 존재할 때, 이를 초기화합니다.");

// Collects item texts in index order; an editable combo's current text need not be among them, as
// Combo1 shows "2014" with no entries at all.
QStringList entriesOf(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

// Selecting all first makes the typed keys replace the current text rather than append to it, and
// typing through key events drives the box's edit signals as a user would.
void typeInto(QComboBox* box, const QString& text) {
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

class WizardTest : public ::testing::Test {
protected:
    // Builds the main window without starting it, so a test can lay files down first and call
    // start itself or not at all.
    WizardTest() { window.make(); }

    // Each call asks the registry for a new wizard; the registry, not the test, holds it.
    wizard& open() { return windows.fresh<wizard>(); }

    // Writes a favourites file and adds two rows to the main window's course grid, so a test can
    // check the file and the rows separately; the later checks compare against this count of 2.
    void writeFavourites() {
        wizardtest::writeBytes(folder.file("Tavelor.fav"), "{\"favourites\":1}");
        testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->appendRow();
        testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->appendRow();
    }

    // Maps a track to its radio button; Architecture breaks out of the switch to Option3, so any
    // unlisted value also ends there.
    QRadioButton* option(wizard& w, Track track) const {
        switch (track) {
        case Track::NonEngineering:
            return child<QRadioButton>(w, "Option1");
        case Track::Engineering:
            return child<QRadioButton>(w, "Option2");
        case Track::Architecture:
            break;
        }
        return child<QRadioButton>(w, "Option3");
    }

    // The state a failed or refused install must leave alone.
    struct Snapshot {
        // Bytes of the installed catalog file, so even a partial overwrite is caught.
        QByteArray catalog;
        QByteArray favourites;
        int favouriteRows;
        QString title;
        QStringList areaBox;
        QString areaText;
        // The defaulted comparison checks all six fields, so one EXPECT_EQ covers catalog,
        // favourites, rows, title and both parts of the area combo.
        bool operator==(const Snapshot&) const = default;
    };
    // Reads every part fresh from disk and widgets at the moment of the call; take it before the
    // click and compare after.
    Snapshot snapshot() const {
        return {readBytes(catalog::catalogPath()),
                readBytes(folder.file("Tavelor.fav")),
                testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(),
                main->windowTitle(),
                entriesOf(*testsupport::child<QComboBox>(*main, "Combo1")),
                testsupport::child<QComboBox>(*main, "Combo1")->currentText()};
    }

    // Gives the paths of data files and of each track's packaged catalog used by these tests.
    wizardtest::DataFolder folder;
    // The main window made, not started; each test scripts the boxes it expects.
    testsupport::StartedMainWindow window{{.now = QDateTime(QDate(2014, 2, 20), QTime(10, 0)),
                                           .answers = {},
                                           .ownDataFolder = false,
                                           .startNow = false}};
    // Aliases into the started window; main refers to the unique_ptr itself, so it follows
    // whatever window start() leaves there.
    testsupport::ScriptedSystemClock& clock = window.clock;
    testsupport::ScriptedMessageBoxes& boxes = window.boxes;
    WindowRegistry& windows = window.windows;
    std::unique_ptr<frmDemo>& main = window.w;
};

// With no catalog and no favourites, opening shows the designed layout. The year box shows text
// but holds no entries, the campus box is disabled, the reset is off and disabled, and no message
// box appears.
TEST_F(WizardTest, OpensWithTheDesignAndTheBoxesOfTheMonth) {
    wizard& w = open();
    EXPECT_EQ(w.windowTitle(), "Tavelor 수강편람 마법사");
    EXPECT_EQ(w.size(), QSize(523, 289));
    EXPECT_EQ(child<QGroupBox>(w, "FramePlus2")->title(), "수강편람 마법사란?");
    EXPECT_EQ(child<QGroupBox>(w, "FramePlus1")->title(), "다운로드 설정");
    EXPECT_EQ(child<platform::ButtonPlus>(w, "ButtonPlus1")->caption(), "수강편람 마법사 시작하기");
    EXPECT_EQ(child<platform::ButtonPlus>(w, "ButtonPlus1")->geometry(), QRect(160, 184, 209, 33));
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "마법사 준비중입니다.");
    EXPECT_EQ(child<QProgressBar>(w, "pbar")->value(), 0);
    EXPECT_FALSE(child<QRadioButton>(w, "Option1")->isChecked() ||
                 child<QRadioButton>(w, "Option2")->isChecked() ||
                 child<QRadioButton>(w, "Option3")->isChecked());
    // isVisibleTo checks against the wizard itself, which works although the dialog is never shown
    // on screen.
    EXPECT_FALSE(child<QPlainTextEdit>(w, "Text1")->isVisibleTo(&w));

    EXPECT_EQ(child<QComboBox>(w, "Combo1")->currentText(), "2014");
    EXPECT_EQ(child<QComboBox>(w, "Combo1")->count(), 0);
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "1");
    EXPECT_EQ(entriesOf(*child<QComboBox>(w, "Combo2")),
              QStringList({"1", "하계 계절", "2", "동계 계절"}));
    EXPECT_EQ(child<QComboBox>(w, "Combo3")->currentText(), "모랜");
    EXPECT_EQ(entriesOf(*child<QComboBox>(w, "Combo3")), QStringList({"모랜", "서울"}));
    EXPECT_FALSE(child<QComboBox>(w, "Combo3")->isEnabled());

    // No favourites file, no catalog.
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), NoFavourites);
    EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isEnabled());
    EXPECT_TRUE(boxes.calls().empty());
}

// A much later clock changes nothing, because year and term come from the packaged catalog rather
// than from the month.
TEST_F(WizardTest, BoxesShowThePackagedSemesterWhateverTheMonth) {
    clock.setNow(QDateTime(QDate(2026, 12, 12), QTime(21, 0)));
    wizard& w = open();
    EXPECT_EQ(child<QComboBox>(w, "Combo1")->currentText(), "2014");
    EXPECT_EQ(child<QComboBox>(w, "Combo1")->count(), 0);
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "1");
    EXPECT_EQ(entriesOf(*child<QComboBox>(w, "Combo2")),
              QStringList({"1", "하계 계절", "2", "동계 계절"}));
}

// Once every packaged catalog is gone, the boxes fall back to the clock: a December date offers
// the current and next year and selects the winter session term.
TEST_F(WizardTest, WithoutAPackagedCatalogToReadTheBoxesFollowTheMonth) {
    for (const Track track : catalog::AllTracks)
        ASSERT_TRUE(QFile::remove(folder.packaged(track)));
    clock.setNow(QDateTime(QDate(2014, 12, 1), QTime(9, 0)));
    wizard& w = open();
    EXPECT_EQ(child<QComboBox>(w, "Combo1")->currentText(), "2014");
    EXPECT_EQ(entriesOf(*child<QComboBox>(w, "Combo1")), QStringList({"2014", "2015"}));
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "동계 계절");
}

// Months after the packaged catalog was made, reinstalling it is no change of semester:
// the student keeps the choice, and an unticked box keeps the favourites file.
TEST_F(WizardTest, ReinstallingTheInstalledSemesterKeepsTheFavourites) {
    // Far past the packaged catalog's semester, so a month-based guess would differ from what is
    // installed.
    clock.setNow(QDateTime(QDate(2026, 12, 12), QTime(21, 0)));
    // An empty result means the install reported no error; each test that installs first asserts
    // this.
    ASSERT_FALSE(catalog::installTrackCatalog(Track::NonEngineering).has_value());
    writeFavourites();
    const QByteArray favourites = readBytes(folder.file("Tavelor.fav"));
    wizard& w = open();
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), SameSemester);
    EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w, "Check2")->isEnabled());

    // The boxes cannot talk the wizard into a change of semester it does not make.
    typeInto(child<QComboBox>(w, "Combo1"), "2015");
    child<QComboBox>(w, "Combo2")->setCurrentIndex(1); // "하계 계절"
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), SameSemester);
    EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w, "Check2")->isEnabled());

    child<QRadioButton>(w, "Option1")->setChecked(true);
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), SameSemester);
    // Two OK answers, one for the notice box and one for the completion box.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    w.ButtonPlus1_Click();
    // The favourites file is byte-for-byte unchanged and the grid still has the two rows from
    // writeFavourites.
    EXPECT_EQ(readBytes(folder.file("Tavelor.fav")), favourites);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(), 2);
}

// Rewrites the engineering package's latest log row to name the second semester, so only that
// track disagrees with the installed first-semester catalog.
TEST_F(WizardTest, APackagedCatalogOfAnotherSemesterDropsTheFavourites) {
    ASSERT_FALSE(catalog::installTrackCatalog(Track::NonEngineering).has_value());
    {
        // The inner braces close this connection before the wizard opens and reads the same file.
        catalog::Connection packaged(folder.packaged(Track::Engineering),
                                     catalog::Connection::Mode::ReadWrite);
        packaged.execute(QStringLiteral("UPDATE log SET log = '2014 2학기 교직 (모랜) - 공학계열' "
                                        "WHERE rowid = (SELECT max(rowid) FROM log)"));
    }
    writeFavourites();
    wizard& w = open();
    // The packaged catalogs disagree until a track is chosen: the boxes stand for it.
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), SameSemester);

    // Picking the altered track moves the boxes to its year and term, and the change of semester
    // forces the reset on, ticked and locked.
    child<QRadioButton>(w, "Option2")->setChecked(true);
    EXPECT_EQ(child<QComboBox>(w, "Combo1")->currentText(), "2014");
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "2");
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), OtherSemester);
    EXPECT_TRUE(child<QCheckBox>(w, "Check2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isEnabled());

    // Going back to the first track restores term "1" and the same-semester caption, and frees the
    // checkbox again.
    child<QRadioButton>(w, "Option1")->setChecked(true);
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "1");
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), SameSemester);
    EXPECT_TRUE(child<QCheckBox>(w, "Check2")->isEnabled());

    child<QRadioButton>(w, "Option2")->setChecked(true);
    // Installing the other-semester track deletes the favourites file and empties the grid.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    w.ButtonPlus1_Click();
    EXPECT_FALSE(QFile::exists(folder.file("Tavelor.fav")));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(), 0);
}

// With favourites but no installed catalog, the reset gets its own caption and starts ticked yet
// still changeable.
TEST_F(WizardTest, WithoutACatalogTheResetIsTickedAndLeftAsDesigned) {
    writeFavourites();
    wizard& w = open();
    EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(),
              "새로운 수강편람을 내려받으므로 관심 강의 목록을 초기화합니다.");
    EXPECT_TRUE(child<QCheckBox>(w, "Check2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w, "Check2")->isEnabled());
}

// Tries a year that matches the installed catalog and one that does not; without favourites the
// reset stays off and disabled either way.
TEST_F(WizardTest, WithoutFavouritesTheResetStaysOffWhateverTheBoxesSay) {
    ASSERT_FALSE(catalog::installTrackCatalog(Track::NonEngineering).has_value());
    wizard& w = open();
    for (const char* year : {"2014", "2015"}) {
        typeInto(child<QComboBox>(w, "Combo1"), year);
        EXPECT_EQ(child<QCheckBox>(w, "Check2")->text(), NoFavourites);
        EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isEnabled());
    }
}

// Clicking start with no track chosen shows one exclamation box, changes no state and creates no
// catalog file.
TEST_F(WizardTest, InstallWithoutATrackOnlyAsksForOne) {
    wizard& w = open();
    const Snapshot before = snapshot();
    boxes.expect(MsgAnswer::Ok);
    w.ButtonPlus1_Click();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "계열을 선택해 주십시오.");
    EXPECT_EQ(boxes.calls()[0].title, "Tavelor");
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(QFile::exists(catalog::catalogPath()));
}

// fixedEntries is how many fixed areas head the track's area combo, entry3 is the item expected at
// index 3, and caption is the expected main window title.
struct TrackCase {
    Track track;
    QString caption;
    int fixedEntries;
    QString entry3;
};

// Runs the install test once for each track listed below.
class WizardInstallTest : public WizardTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(WizardInstallTest, InstallsTheTrackAndBringsTheMainWindowUpToIt) {
    const TrackCase& c = GetParam();
    // Sets favourite area slot 1 so it shows between the two default entries at the end of the
    // area combo.
    settings::FavouriteAreas favourites = settings::FavouriteAreas::defaults();
    favourites.areas[1] = "교직";
    ASSERT_TRUE(settings::FavouriteAreasFile::write(favourites));
    wizard& w = open();
    // Other boxes than the packaged semester change nothing in the title.
    typeInto(child<QComboBox>(w, "Combo1"), "2011");
    // No campus or term is touched, so the install must run with the boxes as they stand apart
    // from the typed year.
    option(w, c.track)->setChecked(true);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);

    w.ButtonPlus1_Click();

    // Exactly two boxes: the notice with an exclamation icon, then completion with an information
    // icon.
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].text, Notice);
    EXPECT_EQ(boxes.calls()[0].title, "Tavelor 수강편람 안내");
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.calls()[1].text, Done);
    EXPECT_EQ(boxes.calls()[1].title, "수강편람 불러오기 완료");
    EXPECT_EQ(boxes.calls()[1].icon, MsgIcon::Information);

    // Checks the installed catalog against the chosen track's package and the scripted clock's
    // time.
    wizardtest::expectInstalledCopyOf(folder.packaged(c.track), clock.now());
    EXPECT_EQ(main->windowTitle(), c.caption);
    // Year and term come from the package, not from the "2011" typed into the wizard.
    EXPECT_EQ(main->catalogInUse().year, "2014");
    EXPECT_EQ(main->catalogInUse().term, "1");

    const QStringList areaBox = entriesOf(*testsupport::child<QComboBox>(*main, "Combo1"));
    // The fixed areas come first and the three favourite slots follow, for example 36 + 3 = 39
    // entries for the non-engineering track; index 3 falls inside the fixed part.
    ASSERT_EQ(areaBox.size(), c.fixedEntries + 3);
    EXPECT_EQ(areaBox.mid(0, c.fixedEntries), search::fixedAreaList(c.track));
    EXPECT_EQ(areaBox.at(3), c.entry3);
    EXPECT_EQ(areaBox.mid(c.fixedEntries), QStringList({"영역선택 #1", "교직", "영역선택 #3"}));
    // The shown text is the placeholder prompt, not one of the entries.
    EXPECT_EQ(testsupport::child<QComboBox>(*main, "Combo1")->currentText(),
              "검색어 입력 / 영역 선택");

    // On success the progress reaches 100, the label reports completion and the dialog is
    // accepted.
    EXPECT_EQ(child<QProgressBar>(w, "pbar")->value(), 100);
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "전체 수강편람 불러오기가 완료되었습니다.");
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// The architecture track has one more fixed area, 37, than the other two.
INSTANTIATE_TEST_SUITE_P(
    Tracks, WizardInstallTest,
    ::testing::Values(
        TrackCase{Track::NonEngineering, "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 비공학계열",
                  36, ":: 공통교양 - 전체 ::"},
        TrackCase{Track::Engineering, "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 공학계열", 36,
                  ":: ABEEK 교양교과 - 전체 ::"},
        TrackCase{Track::Architecture, "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 건축학계열", 37,
                  ":: 건축학 교양교과 - 전체 ::"}));

// Without an installed catalog the reset starts ticked, so a plain install deletes the file and
// empties the grid.
TEST_F(WizardTest, TickedResetDropsTheFavouritesFileAndList) {
    writeFavourites();
    wizard& w = open();
    ASSERT_TRUE(child<QCheckBox>(w, "Check2")->isChecked());
    child<QRadioButton>(w, "Option1")->setChecked(true);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    w.ButtonPlus1_Click();
    EXPECT_FALSE(QFile::exists(folder.file("Tavelor.fav")));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(), 0);
}

// A favourites file that start-up could not read is not deleted by the reset: it is kept
// beside under a name that says so, and the favourites are reset all the same.
TEST_F(WizardTest, TickedResetKeepsAFavouritesFileThatCouldNotBeReadBeside) {
    // A favourites file cut off mid-array, which start-up cannot read.
    const QByteArray damaged = "{\"format\":\"tavelor-course-list\",\"version\":1,\"rows\":[";
    wizardtest::writeBytes(folder.file("Tavelor.fav"), damaged);
    // A file already holds the first damaged name, so the kept copy must take the next one, "-2".
    wizardtest::writeBytes(folder.file("Tavelor.fav.damaged"), "earlier");
    // Start-up is expected to raise two boxes, answered No and then Ok; the second is the file
    // error.
    window.options.answers = {MsgAnswer::No, MsgAnswer::Ok};
    ASSERT_TRUE(window.start());
    ASSERT_EQ(boxes.calls().size(), 2u);
    ASSERT_EQ(boxes.calls()[1].title, "파일 오류");
    wizard& w = open();
    ASSERT_TRUE(child<QCheckBox>(w, "Check2")->isChecked());
    child<QRadioButton>(w, "Option1")->setChecked(true);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);

    w.ButtonPlus1_Click();

    // Four boxes in all: two from start-up, then the notice and the completion.
    ASSERT_EQ(boxes.calls().size(), 4u);
    EXPECT_EQ(boxes.calls()[3].title, "수강편람 불러오기 완료");
    EXPECT_FALSE(QFile::exists(folder.file("Tavelor.fav")));
    // The unreadable file is kept under the "-2" name and the earlier damaged copy is left
    // untouched.
    EXPECT_EQ(readBytes(folder.file("Tavelor.fav.damaged-2")), damaged);
    EXPECT_EQ(readBytes(folder.file("Tavelor.fav.damaged")), QByteArray("earlier"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(), 0);
}

// With an installed catalog of the same semester the reset is offered unticked, so installing
// another track keeps file and rows and still installs the new package.
TEST_F(WizardTest, UntickedResetKeepsTheFavourites) {
    ASSERT_FALSE(catalog::installTrackCatalog(Track::NonEngineering).has_value());
    writeFavourites();
    wizard& w = open();
    ASSERT_TRUE(child<QCheckBox>(w, "Check2")->isEnabled());
    ASSERT_FALSE(child<QCheckBox>(w, "Check2")->isChecked());
    child<QRadioButton>(w, "Option2")->setChecked(true);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    w.ButtonPlus1_Click();
    EXPECT_TRUE(QFile::exists(folder.file("Tavelor.fav")));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(), 2);
    wizardtest::expectInstalledCopyOf(folder.packaged(Track::Engineering), clock.now());
}

TEST_F(WizardTest, FavouritesThatCannotBeDroppedAreToldAndKept) {
    // A folder in the file's place can be neither removed nor replaced.
    ASSERT_TRUE(QDir().mkpath(folder.file("Tavelor.fav") + "/keep"));
    testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->appendRow();
    wizard& w = open();
    ASSERT_TRUE(child<QCheckBox>(w, "Check2")->isChecked());
    child<QRadioButton>(w, "Option1")->setChecked(true);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    w.ButtonPlus1_Click();
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_TRUE(boxes.calls()[1].text.startsWith("관심 강의 파일(Tavelor.fav)을 삭제할 수 없어"));
    EXPECT_EQ(boxes.calls()[1].title, "파일 오류");
    // When the file cannot be dropped, the grid keeps its row too.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(), 1);
    // The catalog is installed all the same.
    EXPECT_EQ(boxes.calls()[2].title, "수강편람 불러오기 완료");
    EXPECT_TRUE(main->windowTitle().endsWith("] 비공학계열"));
}

// Without a favourites file, ticking the reset by hand still leaves the grid's row in place.
TEST_F(WizardTest, WithoutAFavouritesFileTheListIsLeftAlone) {
    testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->appendRow();
    wizard& w = open();
    child<QCheckBox>(w, "Check2")->setChecked(true);
    child<QRadioButton>(w, "Option3")->setChecked(true);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    w.ButtonPlus1_Click();
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main->lists(), "grdthisi")->rows(), 1);
}

// The parameter is the package's content; a null array means the package is removed instead.
class WizardFailureTest : public WizardTest, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(WizardFailureTest, ABadPackageLeavesCatalogFavouritesAndTitleAsTheyWere) {
    // A working install of the engineering track, with favourites.
    ASSERT_FALSE(catalog::installTrackCatalog(Track::Engineering).has_value());
    // Brings the main window's title and area combo up to the engineering install, so the snapshot
    // starts from a consistent state.
    main->titlereloader();
    main->comboitem();
    writeFavourites();
    const QString packaged = folder.packaged(Track::Architecture);
    if (GetParam().isNull())
        QFile::remove(packaged);
    else
        wizardtest::writeBytes(packaged, GetParam());
    wizard& w = open();
    // Forces the reset on, so the test shows a failed install leaves the favourites alone even
    // when asked to reset.
    child<QCheckBox>(w, "Check2")->setEnabled(true);
    child<QCheckBox>(w, "Check2")->setChecked(true);
    child<QRadioButton>(w, "Option3")->setChecked(true);
    const Snapshot before = snapshot();
    ASSERT_TRUE(before.title.endsWith("] 공학계열"));
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);

    w.ButtonPlus1_Click();

    // Two boxes: the notice, then a file error naming the architecture package.
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[1].title, "파일 오류");
    EXPECT_EQ(boxes.calls()[1].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(boxes.calls()[1].text.contains("건축학계열.mdb"));
    // After the failure everything in the snapshot matches, the progress and label return to their
    // start, and the dialog is not accepted.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(child<QProgressBar>(w, "pbar")->value(), 0);
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "마법사 준비중입니다.");
    EXPECT_NE(w.result(), QDialog::Accepted);
}

// Covers a missing package and eleven bytes that are not a catalog; the explicit length keeps the
// embedded zero byte from ending the array.
INSTANTIATE_TEST_SUITE_P(Packages, WizardFailureTest,
                         ::testing::Values(QByteArray(), QByteArray("MZ\x90\0garbage", 11)));

// With a search running, run refuses at once: it returns false, loads no wizard and shows no box.
TEST_F(WizardTest, IsRefusedWhileASearchRuns) {
    EXPECT_FALSE(wizard::run(windows, true));
    EXPECT_EQ(windows.loaded<wizard>(), nullptr);
    EXPECT_TRUE(boxes.calls().empty());
}

} // namespace
