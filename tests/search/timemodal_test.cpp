/*
 * Tests the timemodal time picker. It has a 28-row, 7-column grid whose column 1 holds labels and
 * whose other columns are day cells, and it turns the marked cells into like terms on nouse4,
 * joined by AND under Option1 or OR under Option2. The tests mark cells with preselect or with
 * synthetic mouse moves. They press ButtonPlus3 to confirm, ButtonPlus1 to cancel, ButtonPlus2 to
 * reset and Buttonfind to search at once. They then check the main window's Check2 box, its
 * time-slot filter, the search results, and how the main window's ButtonPlus3 opens the picker
 * modally.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "search_window_fixture.h"

#include "jet_text.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/search_message.h"
#include "search/ui/timemodal.h"
#include "support/label_fit.h"
#include "support/main_window_readers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using searchtest::SearchWindow;

class TimePicker : public testing::Test {
protected:
    // The picker comes from the main window's windows() registry, like the smartlife dialog.
    timemodal& picker() { return s.w().windows().get<timemodal>(); }

    // A mouse move over the picker's grid with the buttons and keys held.
    void moveOver(int row, int column, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys) {
        platform::vbalGrid* grid = testsupport::child<platform::vbalGrid>(picker(), "grdthis2");
        // The helpers count rows and columns from 1, but model indices count from 0, so both are
        // reduced by one before finding the cell's centre.
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
        // A mouse move carries Qt::NoButton as its own button and lists the held buttons
        // separately. It is sent to the viewport because an item view receives its mouse events
        // there.
        QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton,
                         buttons, keys);
        QApplication::sendEvent(grid->viewport(), &move);
    }

    // Read through jetText, as in the smartlife tests, so expected strings hold the cell patterns
    // inline.
    QString filterText() { return jetText(s.w().search().timeSlotFilter); }

    SearchWindow s;
};

TEST_F(TimePicker, IsSetUpWithTheWeekAndItsLabels) {
    timemodal& p = picker();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("특정 시간대 선택 검색"));
    // 28 rows, with 0교시 in the first row's label and 21:00 in the last. Option1, the AND mode, is
    // checked by default.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(p, "grdthis2")->rows(), 28);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(p, "grdthis2")->columns(), 7);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(p, "grdthis2")->columnWidth(0), 68);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(p, "grdthis2")->columnWidth(1), 88);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(p, "grdthis2")->cellText(1, 1),
              QStringLiteral("0교시"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(p, "grdthis2")->cellText(28, 1),
              QStringLiteral("21:00"));
    EXPECT_TRUE(testsupport::child<QRadioButton>(p, "Option1")->isChecked());
}

// The guidance, the AND/OR choice and the buttons each stand clear of the others, the
// guidance whole, and the frame's caption inside the frame above them.
TEST_F(TimePicker, GuidanceShowsWholeClearOfTheControls) {
    timemodal& p = picker();
    // The picker is shown so that its layout assigns real geometry before the fit is checked, and
    // hidden again at the end.
    p.show();
    testsupport::expectLabelsFitClearOfControls(*testsupport::child<QGroupBox>(p, "Frame1"));
    // Each direct child of the frame must sit within the frame's contents rectangle. Its object
    // name is streamed so a failure names the child.
    for (const QWidget* control : testsupport::child<QGroupBox>(p, "Frame1")
                                      ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(testsupport::child<QGroupBox>(p, "Frame1")
                        ->contentsRect()
                        .contains(control->geometry()))
            << control->objectName().toStdString();
    p.hide();
}

TEST_F(TimePicker, OkBuildsTheFilterInAndOrOrMode) {
    // The cells are marked as (4,2) then (3,2), yet the filter lists (3,2) first, so the terms
    // follow grid order, not the order of marking.
    picker().preselect(4, 2);
    picker().preselect(3, 2);
    testsupport::child<platform::ButtonPlus>(picker(), "ButtonPlus3")->click();
    // Confirming also ticks the main window's Check2.
    EXPECT_EQ(filterText(), QStringLiteral("(nouse4 like '*(3,2)*' AND nouse4 like '*(4,2)*' )"));
    EXPECT_TRUE(testsupport::child<QCheckBox>(s.w(), "Check2")->isChecked());

    testsupport::child<QRadioButton>(picker(), "Option2")->setChecked(true);
    // The earlier marks stay after confirming. The OR terms run down column 2, rows 3, 4 and 20,
    // and then on to column 3, which shows the ordering is by column first, then row.
    picker().preselect(20, 2);
    picker().preselect(3, 3);
    testsupport::child<platform::ButtonPlus>(picker(), "ButtonPlus3")->click();
    EXPECT_EQ(filterText(), QStringLiteral("(nouse4 like '*(3,2)*' OR nouse4 like '*(4,2)*' OR "
                                           "nouse4 like '*(20,2)*' OR nouse4 like '*(3,3)*' )"));
}

TEST_F(TimePicker, SearchNowFindsTheCoursesInAllOrAnyOfTheCells) {
    timemodal& p = picker();
    // Under AND only 0004-01 holds both (5,3) and (5,4). Under OR, 0005-01 adds (5,3) and 0006-01
    // adds (5,4).
    p.preselect(5, 3);
    p.preselect(5, 4);
    testsupport::child<platform::ButtonPlus>(p, "Buttonfind")->click();
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), QStringList{"0004-01"});
    // Buttonfind searches at once but does not tick Check2.
    EXPECT_FALSE(testsupport::child<QCheckBox>(s.w(), "Check2")->isChecked());

    testsupport::child<QRadioButton>(p, "Option2")->setChecked(true);
    testsupport::child<platform::ButtonPlus>(p, "Buttonfind")->click();
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0004-01", "0005-01", "0006-01"}));
}

TEST_F(TimePicker, OnlyLabelCellsCountAsNoCell) {
    timemodal& p = picker();
    // Both marks are in column 1, the label column, so no day cell is marked. The scripted box
    // answers the one message that follows, and no search fills the list.
    testsupport::child<platform::vbalGrid>(p, "grdthis2")->setCellSelected(3, 1, true);
    testsupport::child<platform::vbalGrid>(p, "grdthis2")->setCellSelected(9, 1, true);
    s.boxes.expect(MsgAnswer::Ok);
    testsupport::child<platform::ButtonPlus>(p, "Buttonfind")->click();
    ASSERT_EQ(s.boxes.calls().size(), 1u);
    EXPECT_EQ(s.boxes.calls()[0].text, search::messages::noTimeSlots().text);
    EXPECT_TRUE(s.w().search().timeSlotFilter.sql.isEmpty());
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(s.w().lists(), "grdThis")->rows(), 0);

    // "확인" without a day cell clears the option without a word.
    s.w().search().timeSlotFilter = {QStringLiteral("(nouse4 like ? )"),
                                     {QStringLiteral("*(5,3)*")}};
    testsupport::child<QCheckBox>(s.w(), "Check2")->setChecked(true);
    testsupport::child<platform::ButtonPlus>(p, "ButtonPlus3")->click();
    EXPECT_FALSE(testsupport::child<QCheckBox>(s.w(), "Check2")->isChecked());
    EXPECT_TRUE(s.w().search().timeSlotFilter.sql.isEmpty());
}

TEST_F(TimePicker, CtrlDragMarksTheCellsPassedOver) {
    timemodal& p = picker();
    p.show();
    // The show() call gives the grid real cell rectangles for moveOver. (10,6) is marked directly
    // to show that dragging keeps existing marks.
    p.preselect(10, 6);
    moveOver(2, 3, Qt::LeftButton, Qt::ControlModifier);
    moveOver(3, 3, Qt::LeftButton, Qt::ControlModifier);
    moveOver(3, 4, Qt::LeftButton, Qt::ControlModifier);
    // A left drag with Ctrl alone marks (2,3), (3,3) and (3,4). (4,1) is a label cell and stays
    // unmarked.
    moveOver(4, 1, Qt::LeftButton, Qt::ControlModifier); // never the labels
    // Another button or other keys mark nothing by dragging.
    moveOver(9, 2, Qt::RightButton, Qt::ControlModifier);
    moveOver(12, 5, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    // Passing a marked cell again leaves it marked.
    moveOver(3, 3, Qt::LeftButton, Qt::ControlModifier);

    std::vector<std::pair<int, int>> marked;
    // Scanning column by column, then row by row, produces the marks in the same order as the
    // expected list.
    for (int column = 1; column <= 7; ++column) {
        for (int row = 1; row <= 28; ++row) {
            if (testsupport::child<platform::vbalGrid>(p, "grdthis2")->cellSelected(row, column))
                marked.emplace_back(row, column);
        }
    }
    EXPECT_EQ(marked, (std::vector<std::pair<int, int>>{{2, 3}, {3, 3}, {3, 4}, {10, 6}}));
}

TEST_F(TimePicker, CancelKeepsTheMarksAndResetClearsThem) {
    picker().preselect(7, 5);
    testsupport::child<QRadioButton>(picker(), "Option2")->setChecked(true);
    // Cancelling sets no filter but keeps the mark at (7,5) and the Option2 choice.
    testsupport::child<platform::ButtonPlus>(picker(), "ButtonPlus1")->click();
    EXPECT_TRUE(s.w().search().timeSlotFilter.sql.isEmpty());
    EXPECT_TRUE(testsupport::child<platform::vbalGrid>(picker(), "grdthis2")->cellSelected(7, 5));
    EXPECT_TRUE(testsupport::child<QRadioButton>(picker(), "Option2")->isChecked());

    testsupport::child<platform::ButtonPlus>(picker(), "ButtonPlus3")->click();
    ASSERT_TRUE(testsupport::child<QCheckBox>(s.w(), "Check2")->isChecked());
    // Resetting clears the marks, the filter and Check2, but leaves the AND/OR choice as it was.
    testsupport::child<platform::ButtonPlus>(picker(), "ButtonPlus2")->click();
    EXPECT_FALSE(testsupport::child<platform::vbalGrid>(picker(), "grdthis2")->cellSelected(7, 5));
    EXPECT_TRUE(s.w().search().timeSlotFilter.sql.isEmpty());
    EXPECT_FALSE(testsupport::child<QCheckBox>(s.w(), "Check2")->isChecked());
    EXPECT_TRUE(testsupport::child<QRadioButton>(picker(), "Option2")->isChecked());
}

TEST_F(TimePicker, TheMainWindowsButtonShowsItModallyAfterClearingThePreview) {
    frmDemo& w = s.w();
    // Block 66 is shown and set as the preview cursor so the test can see that opening the picker
    // clears both.
    testsupport::timetableBlock(w, 66)->show();
    w.timetableView().setPreviewCursor(66);
    picker().preselect(5, 3);
    bool wasModal = false;
    // The single shot runs inside the picker's modal loop, which the main window's ButtonPlus3
    // opens. It records whether the picker is modal and visible, then cancels.
    QTimer::singleShot(0, [&] {
        wasModal = picker().isModal() && picker().isVisible();
        testsupport::child<platform::ButtonPlus>(picker(), "ButtonPlus1")->click();
    });
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus3")->click();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
    EXPECT_FALSE(testsupport::timetableBlock(w, 66)->isVisibleTo(&w.timetableView()));
    // Cancelling keeps the mark made before the picker opened.
    EXPECT_TRUE(testsupport::child<platform::vbalGrid>(picker(), "grdthis2")->cellSelected(5, 3));

    // Its close box discards it: the next opening starts afresh.
    QTimer::singleShot(0, [&] { picker().close(); });
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus3")->click();
    EXPECT_FALSE(testsupport::child<platform::vbalGrid>(picker(), "grdthis2")->cellSelected(5, 3));
}

} // namespace
