#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class frmDemo;
struct CourseListRow;

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

namespace timetable {
struct TimetableState;
} // namespace timetable

namespace testsupport {

// The indexes of the timetable blocks first..last that are shown.
QList<int> shownBlocks(const frmDemo& w, int first, int last);

// Every day cell of the timetable grid, row by row.
QStringList dayCells(const frmDemo& w);

// Block button `index` (timecommand1) and the grid (grdthis2) of the timetable view.
platform::ButtonPlus* timetableBlock(const frmDemo& w, int index);
platform::vbalGrid* timetableGrid(const frmDemo& w);

// Whether the detail panel's button `name` (command2, command3, ButtonPlus7, ...) is shown.
bool panelButtonShown(const frmDemo& w, const QString& name);

// The course blocks and the preview blocks of the timetable that are shown.
QList<int> shownCourseBlocks(const frmDemo& w);
QList<int> shownPreviewBlocks(const frmDemo& w);

// Puts the rows into the search results and selects the first with a click, as the student
// does; the one-row form puts that row alone.
void clickFirstResult(frmDemo& w, const QList<CourseListRow>& rows);
void clickResult(frmDemo& w, const CourseListRow& row);
// The row as the only search result, clicked, then "이 강의를 넣기" pressed.
void addByButton(frmDemo& w, const CourseListRow& row);

// The timetable's state as `edit` leaves it, set up through the session as a whole.
void editTimetable(frmDemo& w, const std::function<void(timetable::TimetableState&)>& edit);

// The child of `parent` named `name` (a control, a menu, a menu item or a timer), found at
// any depth; throws when there is none, which fails the test.
template <class T> T* child(const QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        throw std::logic_error("no child named " + name.toStdString());
    return found;
}

} // namespace testsupport
