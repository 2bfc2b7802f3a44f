#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <stdexcept>

class frmDemo;

namespace testsupport {

// The indexes of the timetable blocks first..last that are shown.
QList<int> shownBlocks(const frmDemo& w, int first, int last);

// Every day cell of the timetable grid, row by row.
QStringList dayCells(const frmDemo& w);

// The child of `parent` named `name` (a control, a menu, a menu item or a timer), found at
// any depth; throws when there is none, which fails the test.
template <class T> T* child(const QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        throw std::logic_error("no child named " + name.toStdString());
    return found;
}

} // namespace testsupport
