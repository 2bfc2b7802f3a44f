/*
 * Starts the main window with a catalog and a favourites or timetable file written beforehand.
 * Each test checks what start-up does with rows that differ from the catalog: which message box it
 * asks, what the grids show after each answer, and whether the favourites file stays. startWith
 * packs favourites, catalog entries and answers into a MainWindowStart whose prepare step writes
 * both files before the window reads them. Window answers the boxes in the given order and records
 * each call.
 */
#include "app/ui/course_lists_view.h"
#include "catalog/catalog_file.h"
#include "common/course_list_file.h"
#include "documents/document_texts.h"
#include "documents/favourites_file.h"
#include "documents_fixture.h"
#include "documents_window.h"
#include "platform/ui/real_message_boxes.h"
#include "platform/ui/vbalGrid.h"
#include "support/main_window_readers.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using documentstest::Algorithms;
using documentstest::AlgorithmsNewProf;
using documentstest::CatalogEntry;
using documentstest::Physics;
using documentstest::Window;
using platform::MsgAnswer;

// The rows the favourites grid grdthisi holds in its model, for comparing whole rows.
QList<CourseListRow> favouritesShown(const frmDemo& w) {
    return *testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")
                ->listModel()
                ->courseListRows();
}

// Start-up with these favourites and this catalog installed, answering the boxes in order.
testsupport::MainWindowStart startWith(const QList<CourseListRow>& favourites,
                                       const QList<CatalogEntry>& catalogCourses,
                                       QList<MsgAnswer> answers) {
    // prepare captures both lists by value because it runs later, while the window starts.
    return {.answers = answers, .prepare = [favourites, catalogCourses] {
                documentstest::writeCatalog(catalog::catalogPath(), catalogCourses);
                ASSERT_TRUE(courselistfile::save(documents::favouritesFilePath(), favourites));
            }};
}

TEST(StartupFavourites, ChangedProfessorUpdatedOnOk) {
    // The catalog holds Algorithms with a new professor, so one question is asked. Ok puts the new
    // name in the grid and the favourites tab is shown.
    Window window(startWith({Algorithms}, {AlgorithmsNewProf}, {MsgAnswer::Ok}));
    ASSERT_TRUE(window.started);
    ASSERT_EQ(window.boxes.calls().size(), 1u);
    EXPECT_EQ(window.boxes.calls()[0].title, documenttexts::FavouritesDifferTitle);
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->rows(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->cellText(1, 3),
              QStringLiteral("정교수"));
    EXPECT_EQ(window->lists().tab(), CourseListsView::FavouritesTab);
}

TEST(StartupFavourites, OtherSemesterClearedOnOk) {
    CourseListRow old = Algorithms;
    // A semester stamp of 0 makes the row come from another semester. That is the only question
    // asked, and Ok empties the list and deletes the file.
    old.data[CourseListRow::SemesterStampData] = 0;
    Window window(startWith({old, Physics}, {AlgorithmsNewProf}, {MsgAnswer::Ok}));
    ASSERT_EQ(window.boxes.calls().size(), 1u);
    EXPECT_EQ(window.boxes.calls()[0].text, documenttexts::OtherSemesterFavourites);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->rows(), 0);
    EXPECT_FALSE(QFile::exists(documents::favouritesFilePath()));
}

TEST(StartupFavourites, OtherSemesterKeptOnCancel) {
    CourseListRow old = Algorithms;
    // Cancel keeps both rows exactly as loaded, even the one the catalog would change, and keeps
    // the file on disk.
    old.data[CourseListRow::SemesterStampData] = 20132;
    Window window(startWith({old, Physics}, {AlgorithmsNewProf}, {MsgAnswer::Cancel}));
    EXPECT_EQ(favouritesShown(*window), (QList<CourseListRow>{old, Physics}));
    EXPECT_TRUE(QFile::exists(documents::favouritesFilePath()));
}

// Favourites that all vanished do not come back at the next start.
TEST(StartupFavourites, AllVanishedAreGoneForGood) {
    {
        // With an empty catalog both favourites vanish. Ok empties the grid, and after closing,
        // the file is gone.
        Window window(startWith({Algorithms, Physics}, {}, {MsgAnswer::Ok}));
        EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthisi")->rows(), 0);
        EXPECT_TRUE(window->close());
    }
    EXPECT_FALSE(QFile::exists(documents::favouritesFilePath()));
}

// A name with markup in the favourites file reaches the question letter for letter, and the
// box that asks it shows it as plain text: nothing it names is loaded.
TEST(StartupFavourites, AMarkupNameIsAskedAboutAsTyped) {
    CourseListRow hostile = Algorithms;
    // Cell 1 is the name that heads the course's entry in the question.
    hostile.cells[1] = QStringLiteral(R"(<img src="/dev/zero">)");
    Window window(startWith({hostile}, {}, {MsgAnswer::Cancel}));
    ASSERT_TRUE(window.started);
    ASSERT_EQ(window.boxes.calls().size(), 1u);
    const testsupport::MessageBoxCall& call = window.boxes.calls()[0];
    EXPECT_TRUE(call.text.contains(QStringLiteral("▶ ") + hostile.cells[1]));
    // Builds the box the platform would show from the recorded call. Its label must be plain text,
    // so the name is displayed and not rendered as markup.
    const auto box = platform::makeMessageBox(call.text, call.buttons, call.icon, call.title);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), call.text);
    // Cancel keeps the row as it was.
    EXPECT_EQ(favouritesShown(*window), QList<CourseListRow>{hostile});
}

TEST(StartupFavourites, SameCatalogNothingAsked) {
    // Matches Physics in the number and in every compared field.
    CatalogEntry physics{Physics.cells[0], Physics.cells[2], Physics.cells[6], Physics.cells[7],
                         Physics.cells[13]};
    // No answer is scripted because no box should appear.
    Window window(startWith({Physics}, {physics}, {}));
    EXPECT_TRUE(window.boxes.calls().empty());
    EXPECT_EQ(favouritesShown(*window), QList<CourseListRow>{Physics});
}

// A timetable named on the command line is checked against the catalog before its rows are
// placed: the vanished course is not placed, the changed professor is.
TEST(StartupTimetable, CommandLineFileIsReconciledFirst) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.tvl"));
    // The file path is passed as a command-line argument, and the scripted Ok accepts the
    // timetable question.
    Window window({.arguments = {path}, .answers = {MsgAnswer::Ok}, .prepare = [path] {
                       documentstest::writeCatalog(catalog::catalogPath(), {AlgorithmsNewProf});
                       ASSERT_TRUE(courselistfile::save(path, {Algorithms, Physics}));
                   }});
    ASSERT_TRUE(window.started);
    ASSERT_EQ(window.boxes.calls().size(), 1u);
    EXPECT_EQ(window.boxes.calls()[0].title, documenttexts::TimetableDiffersTitle);
    // Only the reconciled rows are placed: Physics, absent from the catalog, is gone, and
    // Algorithms carries the new professor.
    const QList<CourseListRow> list = window->timetable().state().listRows();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].cells[2], QStringLiteral("정교수"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->rows(), 1);
    EXPECT_EQ(window->lists().tab(), CourseListsView::TimetableTab);
    // Placement has finished by the time start-up returns, so the timetable is not replaying.
    EXPECT_FALSE(window->timetable().isReplaying());
}

} // namespace
