/*
 * Runs the main window's whole start-up against a scratch data folder, a scripted screen and
 * scripted message boxes. It checks the order of the status texts, which boxes appear and what
 * they ask, and the window left at the end. The StartupTest fixture holds a StartedMainWindow
 * built with startNow false, so each test first writes the settings, catalog or favourites files
 * it needs and scripts the box answers. It then calls start(), which hooks the status strip before
 * start-up runs. Later tests cover window placement, what the first frames paint, and which list
 * tab and rows start-up leaves shown.
 */
#include "app/startup_texts.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/list_tabs.h"
#include "app/ui/pane_layout.h"
#include "app/ui/status_strip.h"
#include "app/window_title.h"
#include "app_fixture.h"
#include "catalog/catalog_file.h"
#include "common/course_list_file.h"
#include "common/settings_files.h"
#include "common/status_texts.h"
#include "common/web_links.h"
#include "platform/ui/vbalGrid.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/named_pipes.h"
#include "support/started_main_window.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testsupport::readBytes;
namespace texts = startuptexts;

// Ready is built from the same maker address the window uses, so tests compare against it instead
// of a literal.
const QString Ready = statustexts::readyStatus(weblinks::MakerAddress);

class StartupTest : public ::testing::Test {
protected:
    // Runs the start-up; every status text is recorded with the number of message boxes
    // shown before it, so the order of both can be checked.
    bool start(const QStringList& arguments = {}) {
        // make() builds the window without starting it, so this connection exists before the first
        // status text.
        QObject::connect(&main.make().status(), &StatusStrip::textChanged,
                         [this](const QString& text) {
                             statuses << text;
                             // The box count taken at each text pairs boxesBefore[i] with
                             // statuses[i].
                             boxesBefore << int(boxes.calls().size());
                         });
        main.options.arguments = arguments;
        return main.start();
    }

    QString boxText(std::size_t i) const { return boxes.calls().at(i).text; }

    // Each test scripts the boxes it expects and starts the window itself.
    testsupport::StartedMainWindow main{{.screenWidth = 1920,
                                         .now = QDateTime(QDate(2014, 3, 9), QTime(12, 0)),
                                         .answers = {},
                                         .startNow = false}};
    // These references are declared after main, so they bind to members of an already built
    // object.
    testsupport::DataFolderScope& folder = *main.folder;
    testsupport::ScriptedScreenInfo& screen = main.screen;
    testsupport::ScriptedMessageBoxes& boxes = main.boxes;
    std::unique_ptr<frmDemo>& window = main.w;
    QStringList statuses;
    QList<int> boxesBefore;
};

TEST_F(StartupTest, FirstRunAsksForTheWizardAndEndsReady) {
    // The palette and placement files are written under their first-run names, to be moved into
    // place by start-up.
    BlockPalette palette = BlockPalette::defaults();
    palette.setColour(1, 0x123456);
    ASSERT_TRUE(settings::BlockPaletteFile::write(
        palette, nullptr, folder.file(settings::BlockPaletteFile::kFirstRunName)));
    QFile placement(folder.file(settings::WindowPlacementFile::kFirstRunName));
    ASSERT_TRUE(placement.open(QIODevice::WriteOnly));
    // The first field is "0", so this placement is not used to place the window (see below).
    placement.write("\"0\"\r\n0\r\n13800\r\n10500\r\n0\r\n0\r\n");
    placement.close();
    const QByteArray paletteBytes = readBytes(folder.file("TavelorC_I.ini"));
    const QByteArray placementBytes = readBytes(folder.file("Tavelor3_I.ini"));
    boxes.expect(MsgAnswer::No);

    ASSERT_TRUE(start());

    EXPECT_EQ(statuses, QStringList({texts::Initialising, texts::CheckingVersion,
                                     texts::CheckingCatalog, Ready}));
    ASSERT_EQ(boxes.calls().size(), 1u);
    // The one question came after the third status text and before Ready.
    EXPECT_EQ(boxesBefore, QList<int>({0, 0, 0, 1}));
    const testsupport::MessageBoxCall& question = boxes.calls().front();
    EXPECT_EQ(question.text, texts::NoCatalog);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::None);
    EXPECT_EQ(question.title, "Tavelor 시작하기");
    EXPECT_EQ(window->status().text(), Ready);
    EXPECT_TRUE(Ready.startsWith("Tavelor 1.1C :: Ready - Created by Quenvel ("));

    // The first-run copies were moved into place, unchanged.
    EXPECT_FALSE(QFileInfo::exists(folder.file("TavelorC_I.ini")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("Tavelor3_I.ini")));
    EXPECT_EQ(readBytes(folder.file("TavelorC.ini")), paletteBytes);
    EXPECT_EQ(readBytes(folder.file("Tavelor3.ini")), placementBytes);
    EXPECT_EQ(window->timetable().palette(), palette);
    // A placement file that does not start with "1" leaves the window centred.
    EXPECT_EQ(window->pos(), window->paneLayout().chosen().topLeftPx());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), windowtitle::DesignCaption);
    EXPECT_EQ(window->lists().tab(), CourseListsView::SearchResultTab);
}

TEST_F(StartupTest, MissingSettingsFilesGiveDefaults) {
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    // With no settings files at all, the palette is the default one.
    EXPECT_EQ(window->timetable().palette(), BlockPalette::defaults());
    EXPECT_EQ(statuses.last(), Ready);
}

TEST_F(StartupTest, DamagedPaletteIsToldAndFilledWithDefaults) {
    QFile file(folder.file("TavelorC.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first colour line is a valid number and the second is not, so the palette counts as
    // damaged.
    file.write("255\r\nnot a colour\r\n");
    file.close();
    // The first answer is for the damaged-palette notice and the second declines the wizard.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxText(0), texts::DamagedPalette);
    EXPECT_EQ(boxes.calls().front().title, "파일 오류");
    // A readable colour is kept and the others fall back to the defaults.
    EXPECT_EQ(window->timetable().palette().colour(1), 255u);
    EXPECT_EQ(window->timetable().palette().colour(2), BlockPalette::defaults().colour(2));
}

// Named pipes in place of the settings files and the favourites are no files: start-up reads
// them as damaged files, says what it says of those, and shows its window ready.
TEST_F(StartupTest, NamedPipesInPlaceOfTheFilesAreDamagedFiles) {
    testsupport::NamedPipes pipes;
    for (const char* name : {"Tavelor3.ini", "TavelorC.ini", "Tavelor.ini", "TavelorWeb.ini",
                             "TavelorImport.ini", "Tavelor.fav"}) {
        // If any pipe cannot be made, the test is skipped rather than failed.
        if (!pipes.make(folder.file(name)))
            GTEST_SKIP() << "no named pipes on this system";
    }
    // The three answers cover the damaged palette, the wizard question and the favourites notice,
    // in that order.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::No).expect(MsgAnswer::Ok);

    ASSERT_TRUE(start());

    EXPECT_FALSE(pipes.blocked());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(statuses.last(), Ready);
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxText(0), texts::DamagedPalette);
    EXPECT_EQ(boxText(1), texts::NoCatalog);
    // The favourites notice names the native path and says it is not a regular file.
    EXPECT_EQ(boxText(2), QStringLiteral("%1 파일을 열지 못했습니다. 일반 파일이 아닙니다.")
                              .arg(QDir::toNativeSeparators(folder.file("Tavelor.fav"))));
    EXPECT_EQ(window->timetable().palette(), BlockPalette::defaults());
}

TEST_F(StartupTest, EmptyCatalogAsksForTheWizard) {
    // A catalog with no load records exists but is empty, so the time check runs and the
    // empty-catalog question follows.
    apptest::writeInstalledCatalog({});
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    EXPECT_EQ(statuses, QStringList({texts::Initialising, texts::CheckingVersion,
                                     texts::CheckingCatalog, texts::CheckingCatalogTime, Ready}));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxText(0), texts::EmptyCatalog);
    EXPECT_EQ(boxes.calls().front().title, "Tavelor 시작하기");
    EXPECT_EQ(window->catalogInUse().path, catalog::catalogPath());
    // The last search query went to the log table.
    EXPECT_EQ(window->search().lastQuery().sql, "SELECT * FROM log");
    // Without a load record the title stays at the design caption.
    EXPECT_EQ(window->windowTitle(), windowtitle::DesignCaption);
}

// When the catalog was last loaded, and whether start-up should ask about its age.
struct AgeCase {
    const char* loaded;
    bool asks;
};

class CatalogAgeTest : public StartupTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(CatalogAgeTest, OnlyACatalogOlderThanTwoDaysAsks) {
    // The second record is the latest one, so its load time decides the age and its year and term
    // set the title.
    apptest::writeInstalledCatalog(
        {{"2013 2학기 교직 (모랜) - 공학계열", "2013-09-01 오전 9:00:00"},
         apptest::recordLoadedOn(QString::fromUtf8(GetParam().loaded))});
    if (GetParam().asks)
        boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());

    QStringList expected{texts::Initialising, texts::CheckingVersion, texts::CheckingCatalog,
                         texts::CheckingCatalogTime};
    if (GetParam().asks)
        expected << texts::OldCatalog;
    expected << Ready;
    EXPECT_EQ(statuses, expected);
    if (GetParam().asks) {
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_TRUE(boxText(0).startsWith("Tavelor에 수강편람이 입력된 지 3일이 지났습니다."));
        EXPECT_EQ(boxText(0), texts::oldCatalogQuestion(3));
        EXPECT_EQ(boxes.calls().front().buttons, MsgButtons::YesNo);
        // The warning was on the strip when the question came.
        EXPECT_EQ(boxesBefore.at(statuses.indexOf(texts::OldCatalog)), 0);
    }
    // The title comes from the last load record.
    EXPECT_EQ(window->windowTitle(), "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 비공학계열");
    EXPECT_EQ(window->catalogInUse().year, "2014");
    EXPECT_EQ(window->catalogInUse().term, "1");
}

// With today at 2014-03-09, a load at 03-07 23:00 is 2 days old and does not ask, while 03-06
// 01:00 is 3 days old and asks. A load in April is in the future, and "오늘" is no date, so neither
// asks.
INSTANTIATE_TEST_SUITE_P(Ages, CatalogAgeTest,
                         ::testing::Values(AgeCase{"2014-03-07 오후 11:00:00", false},
                                           AgeCase{"2014-03-06 오전 1:00:00", true},
                                           AgeCase{"2014-04-01 오전 9:00:00", false},
                                           AgeCase{"오늘", false}));

TEST_F(StartupTest, DeleteFlagRemovesTheCatalogAndAsksAsOnAFirstRun) {
    // This catalog was loaded today, so only the delete flag can make start-up treat it as
    // missing.
    apptest::writeInstalledCatalog({apptest::recordLoadedOn("2014-03-09 오전 9:00:00")});
    settings::FavouriteAreas areas = settings::FavouriteAreas::defaults();
    areas.deleteCatalogAtStart = true;
    ASSERT_TRUE(settings::FavouriteAreasFile::write(areas));
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    // The catalog file itself was removed before the catalog check.
    EXPECT_FALSE(QFileInfo::exists(catalog::catalogPath()));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxText(0), texts::NoCatalog);
    EXPECT_EQ(window->windowTitle(), windowtitle::DesignCaption);
}

TEST_F(StartupTest, ForeignFileNamedAsTheCatalogCountsAsMissing) {
    QFile file(catalog::catalogPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are not a catalog the app can open, so start-up treats the file as missing
    // instead of reporting an error.
    file.write("Standard Jet DB");
    file.close();
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxText(0), texts::NoCatalog);
    EXPECT_EQ(statuses.last(), Ready);
}

TEST_F(StartupTest, DisplayNotAt100PercentWarnsAndCancelEndsBeforeAnything) {
    // 120 dpi is not the 96 dpi of 100 percent scaling, so start-up warns first.
    screen.setDpi(120, 120);
    // An empty first-run copy is left in place to show that a cancelled start moves nothing.
    QFile copy(folder.file("TavelorC_I.ini"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.close();
    boxes.expect(MsgAnswer::Cancel);
    EXPECT_FALSE(start());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxText(0), texts::DisplayWarning);
    EXPECT_EQ(boxes.calls().front().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(boxes.calls().front().icon, MsgIcon::None);
    EXPECT_EQ(boxes.calls().front().title, "Tavelor");
    // Cancel ends start-up before the first status text, before the window is shown and before the
    // layout is chosen.
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->paneLayout().ready());
    EXPECT_TRUE(QFileInfo::exists(folder.file("TavelorC_I.ini")));
}

TEST_F(StartupTest, DisplayWarningAnsweredOkGoesOn) {
    screen.setDpi(120, 120);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    // Box 0 is the display warning, so the wizard question is box 1.
    EXPECT_EQ(boxText(1), texts::NoCatalog);
    EXPECT_EQ(statuses.last(), Ready);
}

TEST_F(StartupTest, PlacementFileRestoresTheWindow) {
    ASSERT_TRUE(settings::WindowPlacementFile::write(
        settings::WindowPlacement::fromPixels(QRect(40, 30, 1000, 800), false)));
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    EXPECT_EQ(window->paneLayout().outerFrame(), QRect(40, 30, 1000, 800));
    // The lists took the extra width.
    EXPECT_EQ(window->lists().width(), 680 + window->width() - 920);
}

// A file from a hostile or damaged disk: a window far larger than the screen and far off
// it opens at the screen's size, in its middle, instead of out of sight.
TEST_F(StartupTest, PlacementFileOffEveryScreenIsCentredAtMostScreenSized) {
    // The screen is 1024 by 768 with 1024 by 728 usable, and the frame is clamped to the usable
    // size.
    screen.setSize({1024, 768}, {1024, 728});
    QFile file(settings::WindowPlacementFile::path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The leading "1" makes start-up use the placement, and the size and position are far outside
    // the screen.
    file.write("\"1\"\r\n0\r\n999999999\r\n999999999\r\n-150000\r\n300000\r\n");
    file.close();
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    EXPECT_EQ(window->paneLayout().outerFrame(), QRect(0, 0, 1024, 728));
}

// Records the window's state and minimum size as it is shown.
class ShowWatcher : public QObject {
public:
    // The filter returns false, so the window still gets each Show event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            const auto* shown = static_cast<QWidget*>(watched);
            maximised << shown->isMaximized();
            minimum << shown->minimumSize();
        }
        return false;
    }
    QList<bool> maximised;
    QList<QSize> minimum;
};

// A window system drops the maximised state when a shown window gets a minimum size, so
// the window goes on the screen maximised with its minimum size already set.
TEST_F(StartupTest, PlacementFileCanMaximise) {
    ASSERT_TRUE(settings::WindowPlacementFile::write(
        settings::WindowPlacement::fromPixels(QRect(0, 0, 1920, 1040), true)));
    boxes.expect(MsgAnswer::No);
    ShowWatcher watcher;
    // The filter is installed before start, so the first Show is recorded.
    main.make().installEventFilter(&watcher);
    ASSERT_TRUE(main.start());
    window->removeEventFilter(&watcher);
    EXPECT_TRUE(window->isMaximized());
    // The window was shown exactly once and was already maximised when it appeared.
    EXPECT_EQ(watcher.maximised, QList<bool>({true}));
    ASSERT_EQ(watcher.minimum.size(), 1);
    EXPECT_EQ(watcher.minimum.front(), window->minimumSize());
    EXPECT_GT(window->minimumSize().width(), 0);
}

// Notes the status text at each paint of the strip, and the paints of its progress bar.
class StatusPaints : public QObject {
public:
    // A paint of the strip records the strip's current text, and any other watched object, here
    // the progress bar, only adds to a count.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (const auto* strip = qobject_cast<StatusStrip*>(watched))
                texts << strip->text();
            else
                ++barPaints;
        }
        return false;
    }
    QStringList texts;
    int barPaints = 0;
};

// The window comes up already saying that start-up is under way, and every later text is
// on the strip before start-up goes on; a new text leaves the bar as it is.
TEST_F(StartupTest, FirstPictureShowsTheStartUpTextAndEachLaterTextIsPaintedAtOnce) {
    boxes.expect(MsgAnswer::No);
    StatusPaints paints;
    auto* strip = testsupport::child<StatusStrip>(main.make(), "picStatus");
    strip->installEventFilter(&paints);
    strip->bar()->installEventFilter(&paints);

    ASSERT_TRUE(main.start());

    ASSERT_FALSE(paints.texts.isEmpty());
    EXPECT_EQ(paints.texts.front(), texts::Initialising);
    // Repaints of an unchanged text collapse, leaving the order in which texts first appeared.
    paints.texts.removeDuplicates();
    EXPECT_EQ(paints.texts, QStringList({texts::Initialising, texts::CheckingVersion,
                                         texts::CheckingCatalog, Ready}));
    const int barPaints = paints.barPaints;
    // Setting a text after start-up repaints the strip at once without an event loop: the list of
    // painted texts grows from four to five while the bar is not painted again.
    window->status().setText(texts::CheckingCatalog);
    EXPECT_EQ(paints.texts.size(), 5);
    EXPECT_EQ(paints.texts.back(), texts::CheckingCatalog);
    EXPECT_EQ(paints.barPaints, barPaints);
}

// ---- The lists at the end of start-up ------------------------------------------------------

CourseListRow favourite(const QString& number) {
    CourseListRow row;
    row.cells.fill(QStringLiteral(" "));
    row.cells[0] = number;
    row.data = {0x123456, 0, 1101, 20141};
    return row;
}

TEST_F(StartupTest, FavouritesFileShowsTheFavouritesTab) {
    ASSERT_TRUE(
        courselistfile::save(folder.file("Tavelor.fav"), {favourite("A-1"), favourite("B-2")}));
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start());
    EXPECT_TRUE(statuses.contains(texts::LoadingFavourites));
    // Loading the favourites is the last step before Ready.
    EXPECT_EQ(statuses.indexOf(texts::LoadingFavourites), statuses.size() - 2);
    EXPECT_EQ(window->lists().tab(), CourseListsView::FavouritesTab);
    // The grid counts rows and columns from 1: row 2, column 1 holds the second favourite's
    // number, and data column 4 holds the fourth data value.
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->rows(), 2);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->cellText(2, 1),
              "B-2");
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->cellData(1, 4),
              20141);
}

TEST_F(StartupTest, DamagedFavouritesFileIsToldAndLeavesTheListEmpty) {
    QFile file(folder.file("Tavelor.fav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a list");
    file.close();
    // The wizard is declined first, and the favourites error comes later.
    boxes.expect(MsgAnswer::No).expect(MsgAnswer::Ok);
    ASSERT_TRUE(start());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls().at(1).title, "파일 오류");
    EXPECT_EQ(boxes.calls().at(1).icon, MsgIcon::Exclamation);
    // A damaged favourites file leaves the grid empty, and start-up still ends ready.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->rows(), 0);
    EXPECT_EQ(statuses.last(), Ready);
}

TEST_F(StartupTest, CommandLineTimetableKeepsTheTimetableTab) {
    ASSERT_TRUE(courselistfile::save(folder.file("Tavelor.fav"), {favourite("A-1")}));
    // An empty timetable file is enough for the command line to load it.
    ASSERT_TRUE(courselistfile::save(folder.file("plan.tvl"), {}));
    boxes.expect(MsgAnswer::No);
    ASSERT_TRUE(start({folder.file("plan.tvl")}));
    // The timetable loads right after Initialising, before the version check.
    EXPECT_EQ(statuses.mid(0, 3),
              QStringList({texts::Initialising, texts::LoadingTimetable, texts::CheckingVersion}));
    EXPECT_EQ(window->lists().tab(), CourseListsView::TimetableTab);
    // After start-up the timetable is not left replaying its load.
    EXPECT_FALSE(window->timetable().isReplaying());
}

TEST_F(StartupTest, OtherCommandLinesAreIgnored) {
    boxes.expect(MsgAnswer::No);
    // An upper-case ".TVL" is not a timetable, so nothing is loaded and the search results tab
    // stays.
    ASSERT_TRUE(start({folder.file("plan.TVL")}));
    EXPECT_FALSE(statuses.contains(texts::LoadingTimetable));
    EXPECT_EQ(window->lists().tab(), CourseListsView::SearchResultTab);
}

} // namespace
