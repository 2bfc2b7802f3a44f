/*
 * Checks what closing the main window does with the favourites list, the window-placement file and
 * an unsaved timetable. Each test starts a scripted Window, drives it into some state, calls
 * close() and then reads back the files and the recorded message boxes and file dialogs. Without
 * an installed catalog the first recorded box is the start-up question, so the exit question is
 * the second. With a catalog, as in SearchingWindow, the exit question is the first. The search
 * tests show that close() returns false while a result fill runs, and that the window closes
 * itself once the fill and any modal dialog are gone.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "catalog/catalog_file.h"
#include "common/course_list_file.h"
#include "common/settings_files.h"
#include "common/status_texts.h"
#include "documents/favourites_file.h"
#include "documents_fixture.h"
#include "documents_window.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/after_search.h"
#include "search/result_fill.h"
#include "support/main_window_readers.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using documentstest::Algorithms;
using documentstest::Physics;
using documentstest::Window;
using platform::MsgAnswer;

QString placementFile() {
    return settings::WindowPlacementFile::path();
}

// Adding a course with the add button is what marks the timetable modified, so close() will then
// ask the exit question.
void makeChanged(Window& window) {
    documentstest::addByButton(*window, Algorithms);
    ASSERT_TRUE(window->timetable().state().timetableModified);
}

TEST(Exit, UnchangedTimetableClosesAndKeepsFavouritesAndPlacement) {
    Window window;
    window->showFavourites({Physics, Algorithms});
    // Removed so that the check below sees a file written by this close, not one left by an
    // earlier test.
    QFile::remove(placementFile());

    EXPECT_TRUE(window->close());

    // The one recorded box is the start-up question; closing an unmodified timetable adds none.
    EXPECT_EQ(window.boxes.calls().size(), 1u) << "no question";
    EXPECT_EQ(courselistfile::load(documents::favouritesFilePath()),
              (QList<CourseListRow>{Physics, Algorithms}));
    const QStringList placement = settings::WindowPlacementFile::read();
    ASSERT_EQ(placement.size(), 6);
    EXPECT_EQ(placement[0], QStringLiteral("1"));
}

// A header click reorders the favourites themselves: the file keeps the order the list shows.
TEST(Exit, FavouritesAreSavedInTheOrderTheirListShows) {
    Window window;
    window->showFavourites({Physics, Algorithms});
    // Clicking the header of column 1, which holds the course number, sorts Algorithms (1001-01)
    // above Physics (2002-01), as the assert confirms.
    window->lists().grdthisi_ColumnClick(1);
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->cellText(1, 1),
              Algorithms.cells.at(0));

    EXPECT_TRUE(window->close());

    EXPECT_EQ(courselistfile::load(documents::favouritesFilePath()),
              (QList<CourseListRow>{Algorithms, Physics}));
}

// One answer to the exit question, the outcome of the save dialog when Yes is given, and whether
// close() should succeed.
struct QuestionCase {
    const char* name;
    MsgAnswer answer;
    int saveDialog; // 0 none, 1 saved, -1 cancelled
    bool closes;
};

class ExitQuestion : public testing::TestWithParam<QuestionCase> {};

// Cancel, and a Yes whose save did not happen, keep the program open; the favourites and the
// placement are written before the question in any case.
TEST_P(ExitQuestion, ChangedTimetable) {
    const QuestionCase& c = GetParam();
    Window window;
    makeChanged(window);
    window->showFavourites({Physics});
    QFile::remove(placementFile());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.tvl"));
    // The save dialog is scripted only for the Yes cases, either saving to week.tvl or being
    // cancelled.
    window.boxes.expect(c.answer);
    if (c.saveDialog > 0)
        window.dialogs.expectSave(path);
    if (c.saveDialog < 0)
        window.dialogs.expectCancel();

    EXPECT_EQ(window->close(), c.closes) << c.name;

    // Box 0 is the start-up question and box 1 is the exit question checked below.
    ASSERT_EQ(window.boxes.calls().size(), 2u) << c.name;
    EXPECT_EQ(window.boxes.calls()[1].title, QStringLiteral("종료 확인")) << c.name;
    EXPECT_EQ(window.boxes.calls()[1].text,
              QStringLiteral("현재 시간표의 내용이 변경되었습니다.\r\n\r\n변경된 시간표를 "
                             "저장하시겠습니까?"))
        << c.name;
    EXPECT_EQ(window->isVisible(), !c.closes) << c.name;
    EXPECT_EQ(courselistfile::load(documents::favouritesFilePath()), QList<CourseListRow>{Physics})
        << c.name;
    EXPECT_TRUE(QFile::exists(placementFile())) << c.name;
    // The timetable file appears only when the save dialog returned a path.
    EXPECT_EQ(QFile::exists(path), c.saveDialog > 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitQuestion,
                         testing::Values(QuestionCase{"cancel", MsgAnswer::Cancel, 0, false},
                                         QuestionCase{"yes, saved", MsgAnswer::Yes, 1, true},
                                         QuestionCase{"yes, save cancelled", MsgAnswer::Yes, -1,
                                                      false},
                                         QuestionCase{"no", MsgAnswer::No, 0, true}));

TEST(Exit, MinimisedLeavesThePlacementFile) {
    Window window;
    window->showFavourites({Physics});
    QFile file(placementFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A known placement, so the byte comparison below shows that the minimised close wrote nothing
    // to it.
    file.write("\"1\"\r\n0\r\n12345\r\n6789\r\n15\r\n30\r\n");
    file.close();
    const QByteArray before = documentstest::readBytes(placementFile());
    window->setWindowState(Qt::WindowMinimized);

    EXPECT_TRUE(window->close());

    EXPECT_EQ(documentstest::readBytes(placementFile()), before);
    EXPECT_EQ(courselistfile::load(documents::favouritesFilePath()), QList<CourseListRow>{Physics});
}

// A favourites file that could not be read at start-up is neither replaced by an empty list
// nor removed.
TEST(Exit, UnreadFavouritesFileIsLeftAlone) {
    // The first answer goes to the start-up question and the second to the error box about the
    // damaged favourites file, which prepare writes before start-up.
    Window window({.answers = {MsgAnswer::No, MsgAnswer::Ok}, .prepare = [] {
                       QFile file(documents::favouritesFilePath());
                       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                       file.write("damaged");
                   }});
    ASSERT_EQ(window.boxes.calls().size(), 2u);
    EXPECT_EQ(window.boxes.calls()[1].title, QStringLiteral("파일 오류"));
    // The favourites grid stays empty because the file could not be read.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->rows(), 0);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(documentstest::readBytes(documents::favouritesFilePath()), QByteArray("damaged"));
    EXPECT_FALSE(QFile::exists(documents::favouritesFilePath() + QStringLiteral(".damaged")))
        << "with nothing written, nothing is set aside";
}

// Four hundred courses, numbered 1000-01 to 1399-01, so a fill adding one row a turn is still
// running when the tests act on it.
QList<documentstest::CatalogEntry> manyCourses() {
    QList<documentstest::CatalogEntry> courses;
    for (int i = 0; i < 400; ++i) {
        courses.append({QStringLiteral("%1-01").arg(1000 + i), QStringLiteral("교수"),
                        QStringLiteral("월1"), QStringLiteral("A101"), QStringLiteral(" ")});
    }
    return courses;
}

// A main window with a large catalog installed and a course search filling the results one
// row a turn.
class SearchingWindow : public testing::Test {
protected:
    SearchingWindow()
        : window({.answers = {}, .prepare = [] {
                      documentstest::writeCatalog(catalog::catalogPath(), manyCourses());
                  }}) {}

    void startSearch() {
        emit testsupport::child<platform::ButtonPlus>(*window, "combo")
            ->menuItemClick(1, QString());
        testsupport::child<QLineEdit>(*window, "Area")->setText(QStringLiteral("강의"));
        testsupport::child<platform::ButtonPlus>(*window, "combo")->click();
        ASSERT_NE(window->search().fill(), nullptr);
        // A zero turn time makes the first rows arrive quickly; waiting for three rows then proves
        // the fill is running.
        window->search().fill()->setTurnTime(std::chrono::milliseconds(0));
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return testsupport::child<platform::vbalGrid>(window->lists(), "grdThis")->rows() >= 3;
        }));
        ASSERT_EQ(window->status().text(), statustexts::SearchingStatus);
    }

    Window window;
};

// The close stops the search and waits; the window closes once the fill has ended, without
// asking a second time.
TEST_F(SearchingWindow, CloseDuringASearchWaitsForTheFillToStop) {
    makeChanged(window);
    startSearch();
    window.boxes.expect(MsgAnswer::No);

    // close() refuses while the fill runs and arms Timer4; the window goes away only after the
    // fill has stopped.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(testsupport::child<search::AfterSearch>(*window, "Timer4")->isArmed());
    EXPECT_TRUE(window->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000));
    EXPECT_FALSE(testsupport::child<search::AfterSearch>(*window, "Timer4")->isArmed());
    EXPECT_TRUE(statustexts::isAtRest(window->status().text()));
    EXPECT_LT(testsupport::child<platform::vbalGrid>(window->lists(), "grdThis")->rows(), 400)
        << "the fill stopped";
    // With a catalog installed there is no start-up question, so the single box is the exit
    // question.
    EXPECT_EQ(window.boxes.calls().size(), 1u) << "one question only";
}

TEST_F(SearchingWindow, CancelAtTheQuestionLetsTheSearchRun) {
    makeChanged(window);
    startSearch();
    window.boxes.expect(MsgAnswer::Cancel);

    EXPECT_FALSE(window->close());
    // Cancel leaves Timer4 unarmed, so no close is pending.
    EXPECT_FALSE(testsupport::child<search::AfterSearch>(*window, "Timer4")->isArmed());
    ASSERT_NE(window->search().fill(), nullptr);
    // The default turn time is restored before waiting, and the wait allows up to ten seconds for
    // all 400 rows.
    window->search().fill()->setTurnTime(search::ResultFill::defaultTurnTime);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->search().fill() == nullptr; }, 10000));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdThis")->rows(), 400)
        << "the search was not stopped";
    EXPECT_TRUE(window->isVisible());
}

// A dialog open when the stopped search ends keeps the window until the dialog has gone.
TEST_F(SearchingWindow, CloseAfterTheSearchWaitsForAnOpenDialog) {
    // No change is made, so close() asks nothing and refuses only because the fill is running.
    startSearch();
    QDialog dialog;
    dialog.setModal(true);

    EXPECT_FALSE(window->close());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->search().fill() == nullptr; }, 5000));
    // A short pause after the fill ends shows that the modal dialog still holds back the close.
    QTest::qWait(50);
    EXPECT_TRUE(window->isVisible());

    dialog.hide();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000));
    EXPECT_TRUE(statustexts::isAtRest(window->status().text()));
}

} // namespace
