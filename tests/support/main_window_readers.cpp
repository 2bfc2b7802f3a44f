/*
 * Reads and drives the main window in tests. Every lookup goes through child, which finds a named
 * widget at any depth and throws when it is missing, so a renamed control fails the test at once.
 * The click helpers fill the results grid before clicking it.
 */
#include "main_window_readers.h"
#include "app/ui/timetable_view.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "timetable/timetable_session.h"

#include <QTest>

namespace testsupport {

platform::ButtonPlus* timetableBlock(const frmDemo& w, int index) {
    // Block index 3 is looked up by the name timecommand1_3.
    return child<platform::ButtonPlus>(w.timetableView(),
                                       QStringLiteral("timecommand1_%1").arg(index));
}

platform::vbalGrid* timetableGrid(const frmDemo& w) {
    return child<platform::vbalGrid>(w.timetableView(), QStringLiteral("grdthis2"));
}

bool panelButtonShown(const frmDemo& w, const QString& name) {
    // isVisibleTo asks about the window, not the screen, so the answer holds whether or not the
    // window itself is shown.
    return child<platform::ButtonPlus>(w.detailPanel(), name)->isVisibleTo(&w);
}

void editTimetable(frmDemo& w, const std::function<void(timetable::TimetableState&)>& edit) {
    // The whole state is copied, edited and set back in one call.
    timetable::TimetableState state = w.timetable().state();
    edit(state);
    w.timetable().setState(state);
}

QList<int> shownBlocks(const frmDemo& w, int first, int last) {
    QList<int> shown;
    // Both ends are included, so first 2 and last 4 check blocks 2, 3 and 4.
    for (int i = first; i <= last; ++i) {
        if (timetableBlock(w, i)->isVisibleTo(&w))
            shown << i;
    }
    return shown;
}

QList<int> shownCourseBlocks(const frmDemo& w) {
    return shownBlocks(w, 0, TimetableView::LastCourseBlock);
}

QList<int> shownPreviewBlocks(const frmDemo& w) {
    return shownBlocks(w, TimetableView::FirstPreviewBlock, TimetableView::BlockCount - 1);
}

void clickFirstResult(frmDemo& w, const QList<CourseListRow>& rows) {
    auto* results = child<platform::vbalGrid>(w.lists(), "grdThis");
    // Clearing first leaves exactly the given rows, so row 0 is the first of them.
    results->clearRows();
    results->appendRows(rows);
    const QRect cell = results->visualRect(results->model()->index(0, 1));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell.center());
}

void clickResult(frmDemo& w, const CourseListRow& row) {
    clickFirstResult(w, {row});
}

void addByButton(frmDemo& w, const CourseListRow& row) {
    clickResult(w, row);
    QTest::mouseClick(child<platform::ButtonPlus>(w.detailPanel(), "command2"), Qt::LeftButton);
}

QStringList dayCells(const frmDemo& w) {
    QStringList cells;
    // Rows 1 to 28 by columns 2 to 7 give 168 cells, each row's six in column order.
    for (int row = 1; row <= 28; ++row) {
        for (int column = 2; column <= 7; ++column)
            cells << timetableGrid(w)->cellText(row, column);
    }
    return cells;
}

} // namespace testsupport
