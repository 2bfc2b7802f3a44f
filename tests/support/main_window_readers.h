#pragma once

#include <QList>
#include <QStringList>

class frmDemo;

namespace testsupport {

// The indexes of the timetable blocks first..last that are shown.
QList<int> shownBlocks(const frmDemo& w, int first, int last);

// Every day cell of the timetable grid, row by row.
QStringList dayCells(const frmDemo& w);

} // namespace testsupport
