/*
 * Tests editing the timetable through the main window: removing a course by each of its triggers,
 * the block pop-up menu (remove, recolour, shuffle, memo), user-defined blocks added through their
 * dialog, the list menus, the label column and day cells of the timetable grid, sorted timetable
 * lists whose order every action must follow, and memos saved and reopened. Each test builds a
 * Window and drives it with simulated clicks, keys and direct slot calls. Dialogs, boxes, prompts
 * and file choosers are scripted before the action that opens them, and onNextModal acts on
 * windows that run their own event loop.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "app_fixture.h"
#include "common/colours.h"
#include "common/course_list_file.h"
#include "common/cp949.h"
#include "common/row_labels.h"
#include "documents/document_texts.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/ui/timemodal.h"
#include "support/course_rows.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_shell.h"
#include "support/scripted_text_prompt.h"
#include "support/started_main_window.h"
#include "timetable/ui/userdefine.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::shownCourseBlocks;

using platform::MsgAnswer;
using testsupport::dayCells;

// addThree adds these in this order, so they are rows 1, 2 and 3 of the timetable list.
const QString First = QStringLiteral("CSE1010-01");
const QString Middle = QStringLiteral("CSE2010-01");
const QString Last = QStringLiteral("CSE3010-01");

// A started main window without a catalog (the first-run question answered No) whose block
// colours are always the first palette colour still free.
class Window : public testsupport::StartedMainWindow {
public:
    // With firstFreeColour as the colour source every block colour is predictable, which the
    // recolour and shuffle tests rely on.
    Window() : StartedMainWindow({.blockColourRandom = testsupport::firstFreeColour}) {}
};

// The name is "과목 " plus the first three characters of the number, so First, Middle and Last all
// share the name 과목 CSE.
CourseListRow courseRow(const QString& number, const QString& time, const QString& rooms,
                        const QString& credits = QStringLiteral("3학점"),
                        const QString& professor = QStringLiteral("김교수")) {
    return testsupport::courseListRow({.number = number,
                                       .name = QStringLiteral("과목 ") + number.left(3),
                                       .professor = professor,
                                       .credits = credits,
                                       .time = time,
                                       .rooms = rooms});
}

void clickRow(platform::vbalGrid* list, int row) {
    // Row from 1 becomes model row from 0; the click lands in the second column's cell.
    const QRect cell = list->visualRect(list->model()->index(row - 1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// Adds from the search results' tab.
void addByButton(frmDemo& w, const CourseListRow& row) {
    // Every add starts from the search-result tab, whatever tab the test left shown.
    w.lists().setTab(CourseListsView::SearchResultTab);
    testsupport::addByButton(w, row);
}

// Three courses: Monday 1, Tuesday and Thursday 3 (two credits), Wednesday 5-2.
void addThree(frmDemo& w) {
    addByButton(w, courseRow(First, QStringLiteral("월1"), QStringLiteral("A")));
    // Two credits and two day entries: Middle takes two blocks, so the three courses fill blocks 1
    // to 4 and the credits add up to 3 + 2 + 3 = 8.
    addByButton(w, courseRow(Middle, QStringLiteral("화3 목3"), QStringLiteral("B,C"),
                             QStringLiteral("2학점")));
    addByButton(w, courseRow(Last, QStringLiteral("수5-2"), QStringLiteral("D")));
}

QStringList timetableNumbers(const frmDemo& w) {
    QStringList numbers;
    // Column 1 of the timetable list holds the course numbers, read in the order shown.
    for (int row = 1; row <= testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows();
         ++row)
        numbers << testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellText(row, 1);
    return numbers;
}

QStringList rowLabels(const frmDemo& w) {
    QStringList labels;
    // Column 1 of the timetable grid's 28 rows holds the row labels.
    for (int row = 1; row <= 28; ++row)
        labels << testsupport::timetableGrid(w)->cellText(row, 1);
    return labels;
}

// Runs `act` on the next modal window or pop-up menu once it shows, from inside its own
// event loop.
void onNextModal(std::function<void(QWidget*)> act) {
    // Started before the action that opens a modal, since that call does not return until the
    // modal closes; the 5 ms timeout then fires inside the modal's own event loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // Pop-up menus are looked for before modal dialogs; with neither open yet the timer simply
        // fires again.
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (!shown)
            return;
        // Stopping first makes act run once; deleteLater is needed because the timer is deleted
        // from inside its own timeout.
        poll->stop();
        poll->deleteLater();
        act(shown);
    });
    poll->start(5);
}

QAction* menuItem(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (action->text() == caption)
            return action;
    }
    // A missing caption fails the test but returns null, so callers check it before triggering.
    ADD_FAILURE() << "no menu item " << caption.toStdString();
    return nullptr;
}

// Opens the block menu of the course shown on block `index` and picks an item.
void blockMenu(frmDemo& w, int index, const QString& item) {
    // A left click on a block must open the block menu MNUContextTOP.
    QTest::mouseClick(testsupport::timetableBlock(w, index), Qt::LeftButton);
    ASSERT_TRUE(testsupport::child<QMenu>(w, "MNUContextTOP")->isVisible());
    QAction* action = menuItem(testsupport::child<QMenu>(w, "MNUContextTOP"), item);
    // The menu is closed and its action triggered directly, so the menu is no longer open when the
    // action runs its own dialogs.
    testsupport::child<QMenu>(w, "MNUContextTOP")->close();
    if (action)
        action->trigger();
}

TEST(Removal, EachTriggerTakesTheMiddleOfThreeCourses) {
    // Each trigger runs on a fresh window with the same three courses; the middle course is row 2
    // of the timetable list and blocks 2 and 3.
    const struct {
        const char* name;
        std::function<void(Window&)> remove;
    } triggers[] = {
        {"button",
         [](Window& m) {
             clickRow(testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12"), 2);
             QTest::mouseClick(
                 testsupport::child<platform::ButtonPlus>(m.w->detailPanel(), "command3"),
                 Qt::LeftButton);
         }},
        {"Delete key",
         [](Window& m) {
             clickRow(testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12"), 2);
             QTest::keyClick(testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12"),
                             Qt::Key_Delete);
         }},
        {"double click",
         [](Window& m) {
             platform::vbalGrid* list =
                 testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12");
             // Model row 1 is list row 2.
             const QRect cell = list->visualRect(list->model()->index(1, 1));
             // A click, then the second press of the double click.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
         }},
        {"timetable list menu",
         [](Window& m) {
             clickRow(testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12"), 2);
             // Item 0 of the timetable list's menu removes the current course.
             m.w->lists().MNUlist2_Click(0);
         }},
        {"block menu",
         [](Window& m) {
             // The block menu asks before removing, so Yes is queued; block 3 is the middle
             // course's second block.
             m.boxes.expect(MsgAnswer::Yes);
             blockMenu(*m.w, 3, QStringLiteral("이 강의를 빼기"));
         }},
    };
    for (const auto& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        Window m;
        frmDemo& w = *m.w;
        addThree(w);
        ASSERT_EQ(shownCourseBlocks(w), QList<int>({1, 2, 3, 4}));
        ASSERT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("8"));
        w.lists().setTab(CourseListsView::TimetableTab);
        QStringList cellsAfter = dayCells(w);
        // The expected day cells are the present ones with Middle's number and its trailing space
        // removed, so the other courses' cells must stay as they are.
        cellsAfter.replaceInStrings(Middle + u' ', QString());

        trigger.remove(m);

        EXPECT_EQ(timetableNumbers(w), QStringList({First, Last}));
        // Blocks 2 and 3 are hidden and blanked; 1 and 4 keep First and Last.
        EXPECT_EQ(shownCourseBlocks(w), QList<int>({1, 4}));
        EXPECT_EQ(testsupport::timetableBlock(w, 2)->caption(), QString());
        EXPECT_EQ(testsupport::timetableBlock(w, 3)->toolTip(), QString());
        EXPECT_EQ(dayCells(w), cellsAfter);
        // 8 credits less Middle's 2 leaves 6.
        EXPECT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("6"));
        EXPECT_EQ(w.timetable().state().courseCount, 2);
        EXPECT_EQ(w.timetable().state().placedBlockCount, 2);
        EXPECT_TRUE(w.timetable().state().timetableModified);
        // The removed row was the current one: no entry is current, the panel is blank.
        EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
                  QStringLiteral(" "));
        EXPECT_FALSE(w.timetable().selected());
        // Every window has already shown the first-run question; the block menu's confirmation
        // makes it two.
        EXPECT_EQ(m.boxes.calls().size(), trigger.name == std::string("block menu") ? 2u : 1u);
    }
}

TEST(Removal, NothingGoesWhileThePanelShowsNoEntry) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    w.lists().setTab(CourseListsView::TimetableTab);
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), 2);
    // Switching tabs blanks the panel; the timetable list is still current on row 2.
    w.lists().setTab(CourseListsView::SearchResultTab);
    w.lists().setTab(CourseListsView::TimetableTab);
    // Selecting row 2 without a click leaves the panel blank, so none of the removal triggers has
    // a course to act on.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->setSelectedRow(2);
    ASSERT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), QStringLiteral(" "));
    // Cleared so that the comparison with before would catch any removal marking the timetable
    // modified.
    w.timetable().setModified(false);
    const timetable::TimetableState before = w.timetable().state();

    // The Delete key, the remove button and list menu item 0 are all tried in turn.
    QTest::keyClick(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), Qt::Key_Delete);
    testsupport::child<platform::ButtonPlus>(w, "command3")->click();
    w.lists().MNUlist2_Click(0);

    // The whole state must compare equal, not only the course count.
    EXPECT_EQ(w.timetable().state(), before);
    EXPECT_EQ(timetableNumbers(w), QStringList({First, Middle, Last}));
    EXPECT_EQ(shownCourseBlocks(w), QList<int>({1, 2, 3, 4}));
}

TEST(Removal, NoToTheBlockMenuQuestionKeepsTheCourse) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    // No to the confirmation keeps all three courses; the last box must be that question.
    m.boxes.expect(MsgAnswer::No);
    blockMenu(w, 2, QStringLiteral("이 강의를 빼기"));
    EXPECT_EQ(timetableNumbers(w), QStringList({First, Middle, Last}));
    EXPECT_EQ(m.boxes.calls().back().title, QStringLiteral("넣은 강의에서 빼기"));
}

TEST(Removal, ShownSearchResultOnTheTimetableIsTakenOffByNumber) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    // The panel shows the last search result, which is on the timetable as row 3.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->setSelectedRow(1);
    testsupport::child<platform::ButtonPlus>(w, "command3")->click();
    EXPECT_EQ(timetableNumbers(w), QStringList({First, Middle}));
    // The entry still current is shown next.
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), First);
    // Cell (11, 4) of the occupancy is empty after the removal.
    EXPECT_EQ(w.timetable().state().occupancy.cell(11, 4), QString());
}

TEST(BlockMenu, ChosenColourRecoloursTheCourseAndItsRowCancelNothing) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    // Blocks 2 and 3 are Middle's; block 1 is First's.
    const quint32 before = testsupport::timetableBlock(w, 2)->faceColor();
    w.timetable().setModified(false);

    testsupport::ScriptedColourDialog dialog;
    // The answers are used in order: a cancel for the first menu pick, then a colour; the cancel
    // must change nothing and leave the timetable unmodified.
    dialog.expectCancel().expect(QColor(0x12, 0x34, 0x56));
    blockMenu(w, 3, QStringLiteral("셀 색상 바꾸기"));
    EXPECT_EQ(testsupport::timetableBlock(w, 2)->faceColor(), before);
    EXPECT_EQ(testsupport::timetableBlock(w, 3)->faceColor(), before);
    EXPECT_FALSE(w.timetable().state().timetableModified);

    blockMenu(w, 3, QStringLiteral("셀 색상 바꾸기"));
    // The second dialog opens on the course's present colour, converted from its stored BGR value.
    EXPECT_EQ(dialog.calls().at(1).initial, colourFromBgr(before));
    // The colour with red 0x12, green 0x34, blue 0x56 is stored BGR as 0x563412 on both of
    // Middle's blocks and in its row's cell data, while block 1 keeps its own.
    EXPECT_EQ(testsupport::timetableBlock(w, 2)->faceColor(), 0x563412u);
    EXPECT_EQ(testsupport::timetableBlock(w, 3)->faceColor(), 0x563412u);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellData(2, 1),
              0x563412);
    EXPECT_NE(testsupport::timetableBlock(w, 1)->faceColor(), 0x563412u);
    EXPECT_TRUE(w.timetable().state().timetableModified);
}

TEST(BlockMenu, ShuffleDrawsAFreePaletteColour) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    QList<int> bounds;
    // Returning bound - 1 takes the last draw offered; the bounds are recorded to count the draws
    // offered.
    w.timetable().setRandomSource([&bounds](int bound) {
        bounds << bound;
        return bound - 1;
    });
    blockMenu(w, 1, QStringLiteral("Shuffle!"));
    // Palette colours 1, 6 and 7 are shown: 40 draws less 6 + 1 + 1.
    EXPECT_EQ(bounds, QList<int>({32}));
    // The test expects the last draw to be palette colour 5, which becomes block 1's colour and
    // its row's cell data.
    const quint32 shuffled = w.timetable().palette().colour(5);
    EXPECT_EQ(testsupport::timetableBlock(w, 1)->faceColor(), shuffled);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellData(1, 1),
              qint32(shuffled));
}

TEST(BlockMenu, MemoWithAnAmpersandShowsAsTyped) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    testsupport::ScriptedTextPrompt prompt;
    // The prompt first answers with the memo, then cancels.
    prompt.expect(QStringLiteral("R&D 발표")).expectCancel();

    blockMenu(w, 2, QStringLiteral("셀에 메모 넣기"));
    // A memo is a third caption line after name and room, on each of the course's blocks; the
    // caption separates lines with \r.
    EXPECT_EQ(testsupport::timetableBlock(w, 2)->caption(),
              QStringLiteral("과목 CSE\rB\rR&D 발표"));
    EXPECT_EQ(testsupport::timetableBlock(w, 3)->caption(),
              QStringLiteral("과목 CSE\rC\rR&D 발표"));
    // The button text separates lines with \n and doubles & so the ampersand shows as typed
    // instead of marking a shortcut.
    EXPECT_EQ(testsupport::timetableBlock(w, 3)->text(), QStringLiteral("과목 CSE\nC\nR&&D 발표"));
    // The memo is not in the list row.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellText(2, 8),
              QStringLiteral("B,C"));

    // After the cancelled prompt the caption is name and room only, without the memo line.
    blockMenu(w, 3, QStringLiteral("셀에 메모 넣기"));
    EXPECT_EQ(testsupport::timetableBlock(w, 2)->caption(), QStringLiteral("과목 CSE\rB"));
}

// The user-block dialog, filled in and confirmed as soon as it shows.
void addUserBlockThroughDialog(frmDemo& w, const QString& name, const QString& time) {
    // Queued before the click, since the dialog's event loop holds the click call until it closes;
    // ButtonPlus7 confirms the dialog.
    onNextModal([name, time](QWidget* shown) {
        auto* dialog = qobject_cast<userdefine*>(shown);
        ASSERT_TRUE(dialog);
        testsupport::child<QLineEdit>(*dialog, "Text1")->setText(name);
        testsupport::child<QLineEdit>(*dialog, "Text2")->setText(time);
        QTest::mouseClick(testsupport::child<platform::ButtonPlus>(*dialog, "ButtonPlus7"),
                          Qt::LeftButton);
    });
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.lists(), "ButtonPlus4"),
                      Qt::LeftButton);
}

TEST(UserBlock, PreviewedAsTheOneSearchResultAddedRemovedAndAddedAgain) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    w.lists().setTab(CourseListsView::TimetableTab);

    // The & in the name checks that the block text escapes it.
    addUserBlockThroughDialog(w, QStringLiteral("R&D 모임"), QStringLiteral("금5-2"));

    // Confirming switches to the search-result tab with the user block as its only, selected row,
    // code 99.999001 and colour 0x0FAE0F, shown in the panel and the preview.
    EXPECT_EQ(w.lists().tab(), CourseListsView::SearchResultTab);
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->rows(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->selectedRow(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 1),
              QStringLiteral("99.999001"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellData(1, 1),
              0x0FAE0F);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("99.999001"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->text(),
              QStringLiteral("R&D 모임"));
    EXPECT_TRUE(testsupport::timetableBlock(w, TimetableView::FirstPreviewBlock)->isVisibleTo(&w));

    // command2 adds the shown entry: the user block takes block 5, with its & doubled and a blank
    // room line.
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2"),
                      Qt::LeftButton);
    ASSERT_EQ(shownCourseBlocks(w), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(testsupport::timetableBlock(w, 5)->faceColor(), 0x0FAE0Fu);
    EXPECT_EQ(testsupport::timetableBlock(w, 5)->text(), QStringLiteral("R&&D 모임\n "));
    // Code 001 is taken, so the next free code is 002; the credits stay 8, so the user block adds
    // none.
    EXPECT_EQ(w.timetable().state().nextUserBlockCode, QStringLiteral("002"));
    EXPECT_EQ(testsupport::child<QLabel>(w, "chonum")->text(), QStringLiteral("8"));

    m.boxes.expect(MsgAnswer::Yes);
    blockMenu(w, 5, QStringLiteral("이 강의를 빼기"));
    EXPECT_EQ(timetableNumbers(w), QStringList({First, Middle, Last}));
    // Removing the user block frees 001 again, so the next user block reuses 99.999001.
    EXPECT_EQ(w.timetable().state().nextUserBlockCode, QStringLiteral("001"));

    addUserBlockThroughDialog(w, QStringLiteral("알바"), QStringLiteral("토1"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 1),
              QStringLiteral("99.999001"));
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2"),
                      Qt::LeftButton);
    EXPECT_EQ(timetableNumbers(w).last(), QStringLiteral("99.999001"));
    // The first-run question plus the one removal question.
    EXPECT_EQ(m.boxes.calls().size(), 2u);
}

TEST(UserBlock, CloseLeavesTheSearchResultsAndThePreview) {
    Window m;
    frmDemo& w = *m.w;
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
        ->appendRows({courseRow(First, QStringLiteral("월1"), QStringLiteral("A"))});
    // A search result is shown first; closing the dialog with ButtonPlus8 must leave that list,
    // the panel and the preview as they were.
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 1);
    onNextModal([](QWidget* shown) {
        auto* dialog = qobject_cast<userdefine*>(shown);
        ASSERT_TRUE(dialog);
        testsupport::child<QLineEdit>(*dialog, "Text1")->setText(QStringLiteral("동아리"));
        testsupport::child<QLineEdit>(*dialog, "Text2")->setText(QStringLiteral("화5-2"));
        QTest::mouseClick(testsupport::child<platform::ButtonPlus>(*dialog, "ButtonPlus8"),
                          Qt::LeftButton);
    });
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.lists(), "ButtonPlus4"),
                      Qt::LeftButton);

    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 1), First);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), First);
    EXPECT_TRUE(testsupport::timetableBlock(w, TimetableView::FirstPreviewBlock)->isVisibleTo(&w));
}

// The menu the next right press on row `row` of a list opens, and where.
struct OpenedMenu {
    QString name;
    QPoint position;
};

OpenedMenu rightClickMenu(platform::vbalGrid* list, int row) {
    OpenedMenu opened;
    // Records the name and position of whatever pop-up or modal opens next and closes it; qWaitFor
    // runs the event loop for up to 2 s, since the menu opens from a timer after the press.
    onNextModal([&opened](QWidget* shown) {
        opened = {shown->objectName(), shown->pos()};
        shown->close();
    });
    const QRect cell = list->visualRect(list->model()->index(row - 1, 1));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.name.isEmpty(); }, 2000));
    return opened;
}

TEST(ListMenus, RightPressOpensTheListsMenuBesideThePress) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    // Last also becomes a favourite, so every list has a row 1 to press on.
    w.showFavourites({courseRow(Last, QStringLiteral("수5-2"), QStringLiteral("D"))});

    const std::tuple<int, platform::vbalGrid*, const char*> lists[] = {
        {CourseListsView::SearchResultTab,
         testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), "MNUlist1TOP"},
        {CourseListsView::TimetableTab,
         testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), "MNUlist2TOP"},
        {CourseListsView::FavouritesTab,
         testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), "MNUlist3TOP"}};
    for (const auto& [tab, list, menu] : lists) {
        SCOPED_TRACE(menu);
        w.lists().setTab(tab);
        clickRow(list, 1);
        const OpenedMenu opened = rightClickMenu(list, 1);
        EXPECT_EQ(opened.name, QString::fromLatin1(menu));
        const QRect cell = list->visualRect(list->model()->index(0, 1));
        // Each menu opens 10 pixels right of and below the pressed cell's centre, in global
        // coordinates.
        EXPECT_EQ(opened.position, list->viewport()->mapToGlobal(cell.center() + QPoint(10, 10)));
    }

    // A left press arms no menu, nor a right press on a list without a current row.
    w.lists().setTab(CourseListsView::SearchResultTab);
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 1);
    EXPECT_FALSE(testsupport::child<QTimer>(w.lists(), "Timer5")->isActive());
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->deselectAll();
    // proceed starts true; only the timer is checked here.
    bool proceed = true;
    w.lists().courseListMouseDown(preview::CourseList::Favourites, Qt::RightButton, 5, 5, proceed);
    EXPECT_FALSE(testsupport::child<QTimer>(w.lists(), "Timer7")->isActive());
}

TEST(ListMenus, EveryItemOfEachList) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    // The syllabus and community items are checked through the buttons they press: the syllabus
    // button's clicked signal and the community button's mouseButton signal.
    QSignalSpy syllabus(testsupport::child<platform::ButtonPlus>(w, "ButtonPlus1"),
                        &QPushButton::clicked);
    QSignalSpy community(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus6"),
                         &platform::ButtonPlus::mouseButton);

    // Search results: add, keep as a favourite.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
        ->appendRows(
            {courseRow(QStringLiteral("ENG1010-01"), QStringLiteral("금1"), QStringLiteral("E"))});
    // The appended course is row 2 of the search results.
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 2);
    // Item 0 adds the course to the timetable, item 1 keeps it as a favourite.
    w.lists().MNUlist1_Click(0);
    EXPECT_EQ(timetableNumbers(w).last(), QStringLiteral("ENG1010-01"));
    w.lists().MNUlist1_Click(1);
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 1);

    // Timetable list: keep as a favourite, remove.
    w.lists().setTab(CourseListsView::TimetableTab);
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), 1);
    // Item 1 keeps First as a second favourite; item 0 then removes it from the timetable.
    w.lists().MNUlist2_Click(1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 2);
    w.lists().MNUlist2_Click(0);
    EXPECT_EQ(timetableNumbers(w), QStringList({Middle, Last, QStringLiteral("ENG1010-01")}));

    // Favourites: add, remove the favourite.
    w.lists().setTab(CourseListsView::FavouritesTab);
    // Favourites row 2 is First, kept just before.
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), 2);
    ASSERT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), First);
    // Item 0 adds First back, at the end of the timetable list; item 1 drops that favourite.
    w.lists().MNUlist3_Click(0);
    EXPECT_EQ(timetableNumbers(w).last(), First);
    w.lists().MNUlist3_Click(1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 1);

    // Syllabus and community search go to their buttons, from every list. Without a catalog
    // the syllabus has no semester and says so; the launcher searches the course's name.
    for (int i = 0; i < 3; ++i)
        m.boxes.expect(platform::MsgAnswer::Ok);
    testsupport::ScriptedShell shell;
    shell.expectSuccess().expectSuccess().expectSuccess();
    // Items 4 and 5 of each list's menu press the syllabus and community buttons; 2, 3 and 6 do
    // nothing.
    for (auto click : {&CourseListsView::MNUlist1_Click, &CourseListsView::MNUlist2_Click,
                       &CourseListsView::MNUlist3_Click}) {
        ((w.lists()).*click)(4);
        ((w.lists()).*click)(5);
        // Separators and the missing index do nothing.
        ((w.lists()).*click)(2);
        ((w.lists()).*click)(3);
        ((w.lists()).*click)(6);
    }
    EXPECT_EQ(syllabus.size(), 3);
    ASSERT_EQ(community.size(), 3);
    EXPECT_EQ(community.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    // The community button gets a left press with 100 and 10 as its third and fourth arguments.
    EXPECT_EQ(community.at(0).at(2).toInt(), 100);
    EXPECT_EQ(community.at(0).at(3).toInt(), 10);
    // Four boxes: the first-run question and three syllabus boxes, one per list.
    ASSERT_EQ(m.boxes.calls().size(), 4u);
    EXPECT_EQ(m.boxes.calls()[1].title, QStringLiteral("수강편람 생성 요청"));
    ASSERT_EQ(shell.calls().size(), 3u);
    // The launcher gets the panel's course name with its spaces removed.
    EXPECT_EQ(shell.calls()[0].arguments,
              QStringList({QStringLiteral("nurimoin"),
                           testsupport::child<QLabel>(w.detailPanel(), "Labelname")
                               ->text()
                               .remove(QLatin1Char(' '))}));
}

TEST(ListMenus, SameNameAndSameProfessorSearches) {
    Window m;
    frmDemo& w = *m.w;
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
        ->appendRows({courseRow(First, QStringLiteral("월1"), QStringLiteral("A")),
                      courseRow(Middle, QStringLiteral("화1"), QStringLiteral("B"),
                                QStringLiteral("3학점"), QString())});
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 1);
    // The items act on the course shown, from every list's menu. Without a catalog each
    // search says so; the search box and the mode are what counts here.
    for (auto click : {&CourseListsView::MNUlist1_Click, &CourseListsView::MNUlist2_Click,
                       &CourseListsView::MNUlist3_Click}) {
        m.boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
        // The mode is set to Room before each item so its return to CourseName can be seen.
        w.search().mode = search::SearchMode::Room;
        ((w.lists()).*click)(7);
        // Item 7 searches the shown course's name: Area gets the name and the mode becomes
        // CourseName.
        EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->text(), QStringLiteral("과목 CSE"));
        EXPECT_EQ(w.search().mode, search::SearchMode::CourseName);

        w.search().mode = search::SearchMode::Room;
        ((w.lists()).*click)(8);
        // Item 8 searches the professor; afterwards Area is empty and the mode is CourseName
        // again.
        EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->text(), QString());
        EXPECT_EQ(w.search().mode, search::SearchMode::CourseName);
    }
    // The first-run question plus two boxes for each of the three lists: 1 + 2 × 3 = 7.
    EXPECT_EQ(m.boxes.calls().size(), 7u);

    // A course without professor (shown as " ") searches nothing.
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 2);
    ASSERT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelprof")->text(),
              QStringLiteral(" "));
    testsupport::child<QLineEdit>(w, "Area")->setText(QStringLiteral("그대로"));
    w.lists().MNUlist1_Click(8);
    // A blank professor leaves Area as typed and shows no further box.
    EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->text(), QStringLiteral("그대로"));
    EXPECT_EQ(m.boxes.calls().size(), 7u);
}

TEST(ListMenus, ProfessorSearchWaitingForARunningSearchKeepsTheProfessorUntilItStarts) {
    Window m;
    frmDemo& w = *m.w;
    // A catalog is installed so that a search can actually run.
    apptest::writeInstalledCatalog({apptest::recordLoadedOn(QStringLiteral("2014-02-01"))});
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
        ->appendRows({courseRow(First, QStringLiteral("월1"), QStringLiteral("A"))});
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 1);
    // A search is running before the professor item is chosen.
    w.search().begin();
    // Yes to stopping the running search; then the professor search finds nothing.
    m.boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Ok);

    // Yes stops the running search; the professor search then waits, with Area and the mode
    // already set to the professor.
    w.lists().MNUlist1_Click(8);
    EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->text(), QStringLiteral("김교수"));
    EXPECT_EQ(w.search().mode, search::SearchMode::Professor);

    // Ending the running search lets the waiting one start; it finds nothing, its box names the
    // professor, and then Area clears and the mode returns to CourseName.
    w.search().end(search::ResultFill::End::Stopped);
    // Waits up to 2 s for the third box: first-run question, stop question, no-result box.
    ASSERT_TRUE(QTest::qWaitFor([&m] { return m.boxes.calls().size() == 3u; }, 2000));
    EXPECT_EQ(m.boxes.calls()[2].text, QStringLiteral("[김교수]에 대한 결과가 존재하지 않습니다."));
    EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->text(), QString());
    EXPECT_EQ(w.search().mode, search::SearchMode::CourseName);
}

QPoint cellCentre(platform::vbalGrid* grid, int row, int column) {
    // Row and column are both counted from 1, unlike clickRow's fixed second column.
    return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
}

// A double click as the window system delivers it: a click, then the second press.
void doubleClickCell(platform::vbalGrid* grid, int row, int column) {
    const QPoint at = cellCentre(grid, row, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

TEST(TimetableGrid, LabelColumnSwitchesToClockAndBackExactly) {
    Window m;
    frmDemo& w = *m.w;
    // The labels start as periods; the clock labels come from rowlabels::clockLabel for each of
    // the 28 rows.
    const QStringList periods = rowLabels(w);
    ASSERT_EQ(periods.first(), QStringLiteral("0교시"));
    QStringList clock;
    for (int row = 1; row <= 28; ++row)
        clock << rowlabels::clockLabel(row);
    // The label column's colours, which must be the same after switching to the clock and back.
    const auto looks = [&w] {
        QList<std::pair<QColor, QColor>> found;
        for (int row = 1; row <= 28; ++row) {
            const platform::CellLook look = testsupport::timetableGrid(w)->cellLook(row, 1);
            found.append({look.back, look.fore});
        }
        return found;
    };
    const auto periodLooks = looks();

    // A double click on any label cell toggles: row 4 switches to the clock, row 9 back to
    // periods.
    doubleClickCell(testsupport::timetableGrid(w), 4, 1);
    EXPECT_EQ(rowLabels(w), clock);
    EXPECT_EQ(rowLabels(w).last(), QStringLiteral("21:30"));
    doubleClickCell(testsupport::timetableGrid(w), 9, 1);
    EXPECT_EQ(rowLabels(w), periods);
    EXPECT_EQ(looks(), periodLooks);
    // The grid keeps no selected cell.
    EXPECT_EQ(testsupport::timetableGrid(w)->selectedRow(), 0);

    // Any other text in row 1 gives the period labels.
    testsupport::timetableGrid(w)->setCellText(1, 1, QStringLiteral("0교시 "));
    // The double click is emitted directly at the last chosen cell, given as (row, column) from
    // its y and x; row 1 no longer holds exactly the first period label, so the result is the
    // period labels.
    emit testsupport::timetableGrid(w)->doubleClick(w.timetableView().lastChosenCell().y(),
                                                    w.timetableView().lastChosenCell().x());
    EXPECT_EQ(rowLabels(w), periods);
}

TEST(TimetableGrid, DayCellOpensThePickerAtThatCell) {
    Window m;
    frmDemo& w = *m.w;
    // Before any cell was chosen nothing opens.
    emit testsupport::timetableGrid(w)->doubleClick(w.timetableView().lastChosenCell().y(),
                                                    w.timetableView().lastChosenCell().x());
    // Nothing was chosen yet, so no picker was loaded.
    EXPECT_FALSE(w.windows().loaded<timemodal>());

    bool marked = false;
    // The picker opens as a modal; the callback reads whether grdthis2 marks the same cell (3, 2),
    // then presses ButtonPlus1.
    onNextModal([&marked](QWidget* shown) {
        auto* picker = qobject_cast<timemodal*>(shown);
        ASSERT_TRUE(picker);
        marked = testsupport::child<platform::vbalGrid>(*picker, "grdthis2")->cellSelected(3, 2);
        testsupport::child<platform::ButtonPlus>(*picker, "ButtonPlus1")->click();
    });
    doubleClickCell(testsupport::timetableGrid(w), 3, 2);
    EXPECT_TRUE(marked);
    // lastChosenCell is (column, row), so the cell at row 3, column 2 is QPoint(2, 3).
    EXPECT_EQ(w.timetableView().lastChosenCell(), QPoint(2, 3));
    // A day-cell double click leaves the labels as periods.
    EXPECT_EQ(rowLabels(w).first(), QStringLiteral("0교시"));
}

TEST(TimetableGrid, PressHidesThePreview) {
    Window m;
    frmDemo& w = *m.w;
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
        ->appendRows({courseRow(First, QStringLiteral("금5,6"), QStringLiteral("A"))});
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 1);
    ASSERT_TRUE(testsupport::timetableBlock(w, TimetableView::FirstPreviewBlock)->isVisibleTo(&w));
    // A right press on a grid cell hides the preview blocks and resets the preview cursor.
    QTest::mouseClick(testsupport::timetableGrid(w)->viewport(), Qt::RightButton, {},
                      cellCentre(testsupport::timetableGrid(w), 20, 3));
    EXPECT_FALSE(testsupport::timetableBlock(w, TimetableView::FirstPreviewBlock)->isVisibleTo(&w));
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
}

// The timetable list after a header sort, and the memos of the blocks: what the student sees
// in the list is what removal, the block menu, saving and the exports act on, and a memo
// travels with the timetable.

const QString Physics = QStringLiteral("PHY1010-01");
// Each key orders the three differently: by name 물리학, 알고리즘, 회로이론; by number CSE3010, ELE2010,
// PHY1010; by credits 1, 2, 3 for Circuits, Algorithms, Physics.
const QString Algorithms = QStringLiteral("CSE3010-01");
const QString Circuits = QStringLiteral("ELE2010-01");

CourseListRow namedRow(const QString& number, const QString& name, const QString& credits,
                       const QString& time, const QString& rooms) {
    return testsupport::courseListRow(
        {.number = number, .name = name, .credits = credits, .time = time, .rooms = rooms});
}

// 물리학 (Monday 1), 알고리즘 (Tuesday 3 and Thursday 3), 회로이론 (Wednesday 5-2), added in
// that order.
void addThreeNamed(frmDemo& w) {
    addByButton(w, namedRow(Physics, QStringLiteral("물리학"), QStringLiteral("3학점"),
                            QStringLiteral("월1"), QStringLiteral("A")));
    addByButton(w, namedRow(Algorithms, QStringLiteral("알고리즘"), QStringLiteral("2학점"),
                            QStringLiteral("화3 목3"), QStringLiteral("B,C")));
    addByButton(w, namedRow(Circuits, QStringLiteral("회로이론"), QStringLiteral("1학점"),
                            QStringLiteral("수5-2"), QStringLiteral("D")));
    w.lists().setTab(CourseListsView::TimetableTab);
}

// A click on the header of a timetable-list column (from 1), as the student clicks it.
void clickHeader(frmDemo& w, int column) {
    QHeaderView* header =
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->horizontalHeader();
    // Columns from 1 become header sections from 0; the click lands at the middle of the section,
    // halfway down the header.
    const int section = column - 1;
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

QList<CourseListRow> listedRows(const frmDemo& w) {
    QList<CourseListRow> rows;
    for (int row = 1; row <= testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows();
         ++row)
        rows << *testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->courseListRow(row);
    return rows;
}

QStringList numbersOf(const QList<CourseListRow>& rows) {
    QStringList numbers;
    for (const CourseListRow& row : rows)
        numbers << row.cells[0];
    return numbers;
}

// The list row showing the course `number`, from 1.
int listRowOf(const frmDemo& w, const QString& number) {
    // indexOf gives -1 for a number not listed, which becomes 0.
    return int(numbersOf(listedRows(w)).indexOf(number)) + 1;
}

// The course numbers of the blocks shown, each once, in block order.
QStringList blockCourses(const frmDemo& w) {
    QStringList courses;
    for (int index : testsupport::shownBlocks(w, 0, TimetableView::LastCourseBlock)) {
        // Tags are trimmed before use, so padding around a course number does not count.
        const QString number = testsupport::timetableBlock(w, index)->tag().trimmed();
        if (!courses.contains(number))
            courses << number;
    }
    return courses;
}

QList<int> blocksOf(const frmDemo& w, const QString& number) {
    QList<int> blocks;
    for (int index : testsupport::shownBlocks(w, 0, TimetableView::LastCourseBlock)) {
        if (testsupport::timetableBlock(w, index)->tag().trimmed() == number)
            blocks << index;
    }
    return blocks;
}

// Indexes of the file menu actions named mnufile_<n>: 2 saves and 4 writes the text list; the memo
// test uses 1 to open.
enum FileItem { SaveItem = 2, TextListItem = 4 };

struct SortCase {
    const char* name;
    QList<int> headerClicks; // columns, from 1
    QStringList shown;       // the course numbers the list shows afterwards
};

// Gives each parameter its name in test output.
void PrintTo(const SortCase& c, std::ostream* out) {
    *out << c.name;
}

class SortedTimetableList : public ::testing::TestWithParam<SortCase> {};

// After the sort every reader sees the list's order, and every action on a row the student
// picks acts on that row's course.
TEST_P(SortedTimetableList, ListStateAndEveryActionKeepOneOrder) {
    const SortCase& c = GetParam();
    Window m;
    testsupport::ScriptedFileDialogs files;
    frmDemo& w = *m.w;
    addThreeNamed(w);
    for (int column : c.headerClicks)
        clickHeader(w, column);
    ASSERT_EQ(numbersOf(listedRows(w)), c.shown);
    // After the sort the state's list rows must follow the grid's order.
    EXPECT_EQ(w.timetable().state().listRows(), listedRows(w));

    // Recolour the course shown on the list's first row through its block.
    const QString first = c.shown.front();
    testsupport::ScriptedColourDialog colours;
    colours.expect(QColor(0x12, 0x34, 0x56));
    // The colour goes on the course shown first, reached through one of its blocks; only list row
    // 1 may take 0x563412.
    blockMenu(w, blocksOf(w, first).front(), QStringLiteral("셀 색상 바꾸기"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellData(1, 1),
              0x563412);
    for (int row = 2; row <= 3; ++row)
        EXPECT_NE(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellData(row, 1),
                  0x563412)
            << row;
    EXPECT_EQ(w.timetable().state().listRows(), listedRows(w));

    // Save and the text list read the rows in the list's order.
    const QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("plan.tvl"));
    files.expectSave(saved);
    testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(SaveItem))->trigger();
    // The saved file's rows must equal the list's rows, in the list's order.
    EXPECT_EQ(courselistfile::load(saved), listedRows(w));
    const QString listFile = dir.filePath(QStringLiteral("목록.txt"));
    files.expectSave(listFile);
    testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(TextListItem))->trigger();
    // The text list is CP949; each number must come after the one before it, found as CRLF, number
    // and " / ".
    const std::optional<QString> text = cp949::decode(testsupport::readBytes(listFile));
    ASSERT_TRUE(text.has_value());
    qsizetype previous = -1;
    for (const QString& number : c.shown) {
        const qsizetype at = text->indexOf(QStringLiteral("\r\n") + number + QStringLiteral(" / "));
        EXPECT_GT(at, previous) << number.toStdString();
        previous = at;
    }

    // Remove the course on the list's middle row: the list, the state and the blocks lose it.
    const QString middle = c.shown.at(1);
    // List row 2 is the middle entry of c.shown; the panel must show it before command3 removes
    // it.
    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), 2);
    ASSERT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), middle);
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command3"),
                      Qt::LeftButton);
    QStringList left = c.shown;
    left.removeAll(middle);
    EXPECT_EQ(numbersOf(listedRows(w)), left);
    EXPECT_EQ(w.timetable().state().listRows(), listedRows(w));
    EXPECT_FALSE(blockCourses(w).contains(middle));
    EXPECT_EQ(blockCourses(w).size(), 2);
    // The recolour stays with the first course, wherever its row is now.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")
                  ->cellData(listRowOf(w, first), 1),
              0x563412);
}

// In the last case the two name clicks after the credits click end on name descending, which here
// is also the credits-ascending order.
INSTANTIATE_TEST_SUITE_P(
    HeaderClicks, SortedTimetableList,
    ::testing::Values(
        SortCase{"name ascending", {2}, {Physics, Algorithms, Circuits}},
        SortCase{"name descending", {2, 2}, {Circuits, Algorithms, Physics}},
        SortCase{"number ascending", {1}, {Algorithms, Circuits, Physics}},
        SortCase{"number descending", {1, 1}, {Physics, Circuits, Algorithms}},
        SortCase{"credits ascending", {6}, {Circuits, Algorithms, Physics}},
        SortCase{"credits, then name descending", {6, 2, 2}, {Circuits, Algorithms, Physics}}),
    [](const ::testing::TestParamInfo<SortCase>& info) {
        std::string name = info.param.name;
        // Characters other than letters and digits become '_': "credits, then name descending"
        // becomes credits__then_name_descending.
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// The two courses of the report: sorted so that 알고리즘 is shown first, it is the course
// that goes.
TEST(SortedTimetableList, RemovingTheFirstShownRowAfterTwoClicksTakesThatCourse) {
    Window m;
    frmDemo& w = *m.w;
    addByButton(w, namedRow(Physics, QStringLiteral("물리학"), QStringLiteral("3학점"),
                            QStringLiteral("월1"), QStringLiteral("A")));
    // Two clicks on the name header sort descending, putting MAT1010-01 (알고리즘) above Physics
    // (물리학), the reverse of the order added.
    addByButton(w, namedRow(QStringLiteral("MAT1010-01"), QStringLiteral("알고리즘"),
                            QStringLiteral("3학점"), QStringLiteral("화1"), QStringLiteral("B")));
    w.lists().setTab(CourseListsView::TimetableTab);
    clickHeader(w, 2);
    clickHeader(w, 2);
    ASSERT_EQ(numbersOf(listedRows(w)), QStringList({QStringLiteral("MAT1010-01"), Physics}));

    clickRow(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), 1);
    // Delete on list row 1 must remove MAT1010-01 from the list, the state and the blocks.
    QTest::keyClick(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), Qt::Key_Delete);

    EXPECT_EQ(numbersOf(listedRows(w)), QStringList({Physics}));
    EXPECT_EQ(numbersOf(w.timetable().state().listRows()), QStringList({Physics}));
    EXPECT_EQ(blockCourses(w), QStringList({Physics}));
}

// A memo written on a sorted list goes on the blocks of the course whose row was picked.
TEST(SortedTimetableList, MemoGoesOnTheCourseOfThePickedRow) {
    Window m;
    frmDemo& w = *m.w;
    addThreeNamed(w);
    // Two clicks give name descending: Circuits, Algorithms, Physics.
    clickHeader(w, 2);
    clickHeader(w, 2);
    testsupport::ScriptedTextPrompt prompt;
    prompt.expect(QStringLiteral("시험"));
    blockMenu(w, blocksOf(w, Algorithms).front(), QStringLiteral("셀에 메모 넣기"));
    // Both of Algorithms' blocks end with the memo line; the other courses' blocks have none.
    for (int index : blocksOf(w, Algorithms))
        EXPECT_TRUE(testsupport::timetableBlock(w, index)->caption().endsWith(u"\r시험"));
    for (const QString& other : {Physics, Circuits}) {
        for (int index : blocksOf(w, other))
            EXPECT_FALSE(testsupport::timetableBlock(w, index)->caption().contains(u"시험"));
    }
    EXPECT_EQ(w.timetable().state().listRows(), listedRows(w));
}

// A memo is part of the timetable: writing or clearing it is a change that closing asks
// about, it is saved with its row and comes back on the blocks when the file is opened.
TEST(BlockMemo, IsAChangeIsSavedAndComesBackWhenOpened) {
    const QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("plan.tvl"));
    {
        Window m;
        testsupport::ScriptedFileDialogs files;
        frmDemo& w = *m.w;
        addThreeNamed(w);
        files.expectSave(saved);
        // Saving first clears the modified flag, so the change made by the memo can be seen.
        testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(SaveItem))->trigger();
        ASSERT_FALSE(w.timetable().state().timetableModified);

        testsupport::ScriptedTextPrompt prompt;
        prompt.expect(QStringLiteral("중간고사 4/21"));
        blockMenu(w, blocksOf(w, Algorithms).front(), QStringLiteral("셀에 메모 넣기"));
        EXPECT_TRUE(w.timetable().state().timetableModified);

        // Closing asks; Yes saves the memo with its row.
        m.boxes.expect(MsgAnswer::Yes);
        files.expectSave(saved);
        // close() returns true once Yes has saved; the last box must be the save-changes question.
        EXPECT_TRUE(w.close());
        ASSERT_GE(m.boxes.calls().size(), 2u);
        EXPECT_EQ(m.boxes.calls().back().text, documenttexts::SaveChangedQuestion);
    }

    Window m;
    testsupport::ScriptedFileDialogs files;
    frmDemo& w = *m.w;
    files.expectOpen(saved);
    testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(1))->trigger();
    ASSERT_EQ(numbersOf(listedRows(w)), QStringList({Physics, Algorithms, Circuits}));
    const QList<int> blocks = blocksOf(w, Algorithms);
    ASSERT_EQ(blocks.size(), 2);
    // The memo comes back as the third caption line on both blocks of the course, after the room
    // of each.
    EXPECT_EQ(testsupport::timetableBlock(w, blocks[0])->caption(),
              QStringLiteral("알고리즘\rB\r중간고사 4/21"));
    EXPECT_EQ(testsupport::timetableBlock(w, blocks[1])->caption(),
              QStringLiteral("알고리즘\rC\r중간고사 4/21"));
    EXPECT_EQ(testsupport::timetableBlock(w, blocksOf(w, Physics).front())->caption(),
              QStringLiteral("물리학\rA"));
    EXPECT_FALSE(w.timetable().state().timetableModified);

    // Clearing the memo is a change too, and the next save leaves it out.
    testsupport::ScriptedTextPrompt prompt;
    // An empty answer clears the memo; the prompt must have opened with the old memo as its
    // default text.
    prompt.expect(QString());
    blockMenu(w, blocks[0], QStringLiteral("셀에 메모 넣기"));
    EXPECT_EQ(prompt.calls().at(0).defaultText, QStringLiteral("중간고사 4/21"));
    EXPECT_TRUE(w.timetable().state().timetableModified);
    files.expectSave(saved);
    testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(SaveItem))->trigger();
    // After clearing, the saved bytes hold no memo entry.
    EXPECT_FALSE(testsupport::readBytes(saved).contains("memo"));
}

// A memo beyond what the file keeps is refused where it is typed, so saving never fails on it.
TEST(BlockMemo, TooLongIsRefusedAtThePromptAndTheTimetableSaves) {
    Window m;
    testsupport::ScriptedFileDialogs files;
    frmDemo& w = *m.w;
    addThreeNamed(w);
    testsupport::ScriptedTextPrompt prompt;
    // One character over MaxCellLength; the box names row 2, the course's place in the list.
    prompt.expect(QString(courselistfile::MaxCellLength + 1, u'x'));
    m.boxes.expect(MsgAnswer::Ok);
    blockMenu(w, blocksOf(w, Algorithms).front(), QStringLiteral("셀에 메모 넣기"));
    EXPECT_EQ(m.boxes.calls().back().text,
              QStringLiteral("2번째 행의 메모가 너무 깁니다. 메모는 10,000자를 넘을 수 없습니다."));
    EXPECT_EQ(testsupport::timetableBlock(w, blocksOf(w, Algorithms).front())->caption(),
              QStringLiteral("알고리즘\rB"));

    const QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("plan.tvl"));
    files.expectSave(saved);
    testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(SaveItem))->trigger();
    // The refused memo never reached the timetable, so saving succeeds and clears the modified
    // flag.
    EXPECT_FALSE(w.timetable().state().timetableModified);
    EXPECT_TRUE(QFile::exists(saved));
}

} // namespace
