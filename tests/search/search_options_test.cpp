/*
 * Drives the search window through its option boxes and checks what each box allows, what it
 * refuses and how it shapes the next search. Each test builds its own SearchWindow and reaches
 * widgets by object name through testsupport::child. Answers for the message boxes are queued with
 * boxes.expect before the step that raises them, and the results and boxes.calls are read
 * afterwards. Each option has three copies, Check3 to Check5 and Check7 to Check9 in the lists
 * view. The tests read the three copies together through ticks, because they are expected to move
 * as one.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "search_window_fixture.h"

#include "common/status_texts.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/search_message.h"
#include "support/main_window_readers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using searchtest::SearchWindow;
namespace messages = search::messages;

// Reads the three boxes in the order given, so a failing comparison shows which copy is out of
// step with the others.
std::array<bool, 3> ticks(QCheckBox* a, QCheckBox* b, QCheckBox* c) {
    return {a->isChecked(), b->isChecked(), c->isChecked()};
}

// A click on any copy, or setChecked on another, moves all three at once. Ticking Check5 ticks
// Check3 and Check4, unticking Check4 unticks the other two, and ticking Check3 brings all three
// back.
TEST(SearchOptionBoxes, FreeSlotCopiesStayInStep) {
    SearchWindow s;
    frmDemo& w = s.w();
    using Ticks = std::array<bool, 3>;
    // A real mouse click rather than setChecked, so the path a user's click takes through the box
    // is the one exercised.
    QTest::mouseClick(testsupport::child<QCheckBox>(w.lists(), "Check5"), Qt::LeftButton, {},
                      QPoint(4, testsupport::child<QCheckBox>(w.lists(), "Check5")->height() / 2));
    EXPECT_EQ(ticks(testsupport::child<QCheckBox>(w.lists(), "Check3"),
                    testsupport::child<QCheckBox>(w.lists(), "Check4"),
                    testsupport::child<QCheckBox>(w.lists(), "Check5")),
              (Ticks{true, true, true}));
    testsupport::child<QCheckBox>(w.lists(), "Check4")->setChecked(false);
    EXPECT_EQ(ticks(testsupport::child<QCheckBox>(w.lists(), "Check3"),
                    testsupport::child<QCheckBox>(w.lists(), "Check4"),
                    testsupport::child<QCheckBox>(w.lists(), "Check5")),
              (Ticks{false, false, false}));
    testsupport::child<QCheckBox>(w.lists(), "Check3")->setChecked(true);
    EXPECT_EQ(ticks(testsupport::child<QCheckBox>(w.lists(), "Check3"),
                    testsupport::child<QCheckBox>(w.lists(), "Check4"),
                    testsupport::child<QCheckBox>(w.lists(), "Check5")),
              (Ticks{true, true, true}));
}

TEST(SearchOptionBoxes, AClashingCellLeavesOutExactlyTheCoursesUsingIt) {
    SearchWindow s;
    frmDemo& w = s.w();
    // Cell (1,2) is taken, so the clash filter becomes the single pattern *(1,2)* matched against
    // each course's time. Only 0001-01 uses that cell, so it is the one course of the seven left
    // out.
    testsupport::editTimetable(w, [&](timetable::TimetableState& s) {
        s.occupancy.setCell(1, 2, QStringLiteral("0009-01"));
    });
    testsupport::timetableGrid(w)->setCellText(1, 1,
                                               QStringLiteral("0교시")); // labels are never read
    testsupport::child<QCheckBox>(w.lists(), "Check4")->setChecked(true);

    // A text of one quote finds every course, as "'[" does in the mode tests, so the clash filter
    // is all that narrows this result.
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(),
              (QStringList{"0002-01", "0003-01", "0004-01", "0005-01", "0006-01", "0007-01"}));
    EXPECT_EQ(w.search().clashFilter.params, QStringList{QStringLiteral("*(1,2)*")});

    // The area and time-slot searches leave it out too; an empty timetable leaves out nothing.
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral(":: 교양 - 전체 ::"));
    // The area search applies the same filter: of the area's three courses, only the two free of
    // cell (1,2) remain.
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0002-01", "0003-01"}));

    // Emptying the cell again leaves the clash filter's text empty, so the same area search brings
    // 0001-01 back.
    testsupport::editTimetable(
        w, [&](timetable::TimetableState& s) { s.occupancy.setCell(1, 2, QString()); });
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0002-01", "0003-01"}));
    EXPECT_TRUE(w.search().clashFilter.sql.isEmpty());
}

TEST(SearchOptionBoxes, RefusedTicks) {
    SearchWindow s;
    frmDemo& w = s.w();
    // Each refusal unticks its box and shows one message, so two Ok answers are queued for the two
    // boxes refused below.
    s.boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    // With the area box empty, the area option is refused with areaOptionEmpty.
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QString());
    testsupport::child<QCheckBox>(w, "Check1")->setChecked(true);
    EXPECT_FALSE(testsupport::child<QCheckBox>(w, "Check1")->isChecked());
    // No time-slot filter has been set yet, so the time-slot option is refused with
    // timeSlotOptionEmpty.
    testsupport::child<QCheckBox>(w, "Check2")->setChecked(true);
    EXPECT_FALSE(testsupport::child<QCheckBox>(w, "Check2")->isChecked());
    ASSERT_EQ(s.boxes.calls().size(), 2u);
    EXPECT_EQ(s.boxes.calls()[0].text, messages::areaOptionEmpty().text);
    EXPECT_EQ(s.boxes.calls()[1].text, messages::timeSlotOptionEmpty().text);

    // The design text is an area like any other; a chosen cell makes the time option usable.
    testsupport::child<QComboBox>(w, "Combo1")
        ->setEditText(QStringLiteral("검색어 입력 / 영역 선택"));
    testsupport::child<QCheckBox>(w, "Check1")->setChecked(true);
    EXPECT_TRUE(testsupport::child<QCheckBox>(w, "Check1")->isChecked());
    // Once timeSlotFilter holds a pattern, the time-slot box keeps its tick and no further message
    // is shown.
    w.search().timeSlotFilter = {QStringLiteral("(nouse4 like ? )"), {QStringLiteral("*(5,3)*")}};
    testsupport::child<QCheckBox>(w, "Check2")->setChecked(true);
    EXPECT_TRUE(testsupport::child<QCheckBox>(w, "Check2")->isChecked());
}

// Before any search there is no last query to narrow. A click on Check9 therefore leaves all three
// copies unticked, keeps withinResultsQuery empty and shows no message.
TEST(SearchOptionBoxes, WithinResultsRightAfterStartUpIsRefusedSilently) {
    SearchWindow s;
    frmDemo& w = s.w();
    QTest::mouseClick(testsupport::child<QCheckBox>(w.lists(), "Check9"), Qt::LeftButton, {},
                      QPoint(4, testsupport::child<QCheckBox>(w.lists(), "Check9")->height() / 2));
    EXPECT_EQ(ticks(testsupport::child<QCheckBox>(w.lists(), "Check7"),
                    testsupport::child<QCheckBox>(w.lists(), "Check8"),
                    testsupport::child<QCheckBox>(w.lists(), "Check9")),
              (std::array<bool, 3>{}));
    EXPECT_TRUE(w.search().withinResultsQuery.isEmpty());
    EXPECT_TRUE(s.boxes.calls().empty());
}

TEST(SearchOptionBoxes, WithinResultsNarrowsTheNextSearchOnce) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("글쓰기"));
    ASSERT_TRUE(s.waitForRest());
    // Ticking one copy after a search ticks all three and copies the last query, parameters
    // included, into withinResultsQuery.
    testsupport::child<QCheckBox>(w.lists(), "Check8")->setChecked(true);
    EXPECT_EQ(ticks(testsupport::child<QCheckBox>(w.lists(), "Check7"),
                    testsupport::child<QCheckBox>(w.lists(), "Check8"),
                    testsupport::child<QCheckBox>(w.lists(), "Check9")),
              (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(w.search().withinResultsQuery.query.params, w.search().lastQuery().params);

    // This search runs inside the stored one. The word alone finds 0001-01 and 0003-01, as the
    // search further down shows, but only 0001-01 was also in the first result.
    s.search(QStringLiteral("독일어"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), QStringList{"0001-01"});
    // Using the stored query once unticks the boxes and empties it, so the narrowing applies to a
    // single search.
    EXPECT_EQ(ticks(testsupport::child<QCheckBox>(w.lists(), "Check7"),
                    testsupport::child<QCheckBox>(w.lists(), "Check8"),
                    testsupport::child<QCheckBox>(w.lists(), "Check9")),
              (std::array<bool, 3>{}));
    EXPECT_TRUE(w.search().withinResultsQuery.isEmpty());
    // The combined query holds a single ordering clause, so the stored query's own ordering is not
    // repeated inside it.
    EXPECT_EQ(w.search().lastQuery().sql.count(QStringLiteral("order by")), 1);

    // The next search starts from the whole catalog again.
    s.search(QStringLiteral("독일어"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0003-01"}));

    // A reader of the catalog's log replaces LastQuery: nothing to search within.
    w.titlereloader();
    // With LastQuery replaced there is nothing to narrow, and the tick is refused as it is right
    // after start-up.
    testsupport::child<QCheckBox>(w.lists(), "Check7")->setChecked(true);
    EXPECT_FALSE(testsupport::child<QCheckBox>(w.lists(), "Check7")->isChecked());
}

TEST(SearchOptionBoxes, WithinResultsIsUsedEvenWhenNothingIsFound) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("글쓰기"));
    ASSERT_TRUE(s.waitForRest());
    // The within option is ticked after a search that listed 0001-01 and 0002-01.
    testsupport::child<QCheckBox>(w.lists(), "Check7")->setChecked(true);
    s.boxes.expect(MsgAnswer::Ok);
    // The area search finds nothing inside that result, so the area's no-result message appears.
    // The option is still spent, since Check9 ends unticked, and the list keeps the earlier rows.
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("MSC"));
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
    ASSERT_EQ(s.boxes.calls().size(), 1u);
    EXPECT_EQ(s.boxes.calls()[0].text, messages::areaNoResult().text);
    EXPECT_FALSE(testsupport::child<QCheckBox>(w.lists(), "Check9")->isChecked());
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0002-01"}));
}

// Quotes and opening brackets vanish from the area box whether typed key by key or set as a whole
// text, so "ab'c[" and "a'b[c'" both end as abc.
TEST(SearchOptionBoxes, TheAreaBoxLosesQuotesAndBracketsAsTheyAreTyped) {
    SearchWindow s;
    frmDemo& w = s.w();
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QString());
    // The line edit takes focus so that the key clicks reach the box's text.
    testsupport::child<QComboBox>(w, "Combo1")->lineEdit()->setFocus();
    QTest::keyClicks(testsupport::child<QComboBox>(w, "Combo1"), QStringLiteral("ab'c["));
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("abc"));
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("a'b[c'"));
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("abc"));
}

TEST(SearchOptionBoxes, ShortcutsFocusTheBoxes) {
    SearchWindow s;
    frmDemo& w = s.w();
    // Shortcuts are delivered to the active window, so it is activated before any key is sent.
    w.activateWindow();
    testsupport::child<QLineEdit>(w, "Area")->setText(QStringLiteral("글쓰기"));
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("교직"));

    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->setFocus();
    // Ctrl+1 from the grid selects the whole text of the Area box. Ctrl+2 from there then selects
    // the search box's text.
    QTest::keyClick(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), Qt::Key_1,
                    Qt::ControlModifier);
    EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->selectedText(), QStringLiteral("글쓰기"));
    QTest::keyClick(testsupport::child<QLineEdit>(w, "Area"), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->lineEdit()->selectedText(),
              QStringLiteral("교직"));
    // Deselecting first lets the next check prove that Ctrl+Shift with the Exclam key selected the
    // text anew, rather than finding the earlier selection still there.
    testsupport::child<QLineEdit>(w, "Area")->deselect();
    QTest::keyClick(testsupport::child<QComboBox>(w, "Combo1")->lineEdit(), Qt::Key_Exclam,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->selectedText(), QStringLiteral("글쓰기"));

    // The number pad's 1 is another key, and 1 alone is not a shortcut; Alt does not hide
    // Ctrl+2.
    auto* grid = testsupport::child<platform::vbalGrid>(w.lists(), "grdThis");
    auto* areaBox = testsupport::child<QLineEdit>(w, "Area");
    auto* searchBox = testsupport::child<QComboBox>(w, "Combo1")->lineEdit();
    areaBox->deselect();
    grid->setFocus();
    // Ctrl with the number pad's 1, and a plain 1, both leave the grid focused and the area text
    // unselected.
    QTest::keyClick(grid, Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(areaBox->selectedText().isEmpty());
    EXPECT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_1, Qt::NoModifier);
    EXPECT_TRUE(areaBox->selectedText().isEmpty());
    EXPECT_TRUE(grid->hasFocus());
    searchBox->deselect();
    // Alt added to Ctrl+2 still selects the search box's text.
    QTest::keyClick(grid, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(searchBox->selectedText(), QStringLiteral("교직"));
}

} // namespace

namespace {

TEST(SearchOptionBoxes, AFreeFavouriteSlotChosenFromTheListOpensTheAreaFinder) {
    SearchWindow s;
    frmDemo& w = s.w();
    // The entry for the second favourite slot, which holds no area, is looked up by its text.
    const int slot =
        testsupport::child<QComboBox>(w, "Combo1")->findText(QStringLiteral("영역선택 #2"));
    ASSERT_GE(slot, 0);
    // Closes the modal window that opens, if one does, and notes which it was.
    QString opened;
    // The single-shot timer is queued before the activation. Opened is already set when emit
    // returns, so the window that opens runs its own event loop and the timer fires inside it,
    // closing the window and letting emit return.
    const auto noteModal = [&opened] {
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
    };
    noteModal();
    testsupport::child<QComboBox>(w, "Combo1")->setCurrentIndex(slot);
    // Activation is emitted by hand because Qt sends activated only for user choices, and
    // setCurrentIndex alone does not emit it.
    emit testsupport::child<QComboBox>(w, "Combo1")->activated(slot);
    // The class name of the modal window shows that the area finder opened, not some message box.
    EXPECT_EQ(opened, QStringLiteral("sugangareadirect"));

    // An ordinary area opens nothing.
    opened.clear();
    noteModal();
    const int area =
        testsupport::child<QComboBox>(w, "Combo1")->findText(QStringLiteral(":: 교양 - 전체 ::"));
    ASSERT_GE(area, 0);
    testsupport::child<QComboBox>(w, "Combo1")->setCurrentIndex(area);
    emit testsupport::child<QComboBox>(w, "Combo1")->activated(area);
    // The wait lets the queued timer fire now, while no modal window is open, so it cannot close
    // one in a later step.
    QTest::qWait(10);
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
