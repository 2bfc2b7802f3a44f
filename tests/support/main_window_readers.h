#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class frmDemo;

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
