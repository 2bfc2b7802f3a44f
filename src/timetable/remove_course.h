#pragma once

#include "timetable/timetable_state.h"

#include <QList>
#include <QString>
#include <optional>

namespace timetable {

// A cell of the timetable grid, as the grid counts: rows 1 to 28, columns 2 to 7.
struct GridCell {
    int row = 0;
    int column = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// What a removal took off, for the window to clear.
struct Removal {
    int row = -1;               // the timetable-list row deleted, from 0
    QList<GridCell> freedCells; // in row order, then column order
    QList<int> freedBlocks;     // ascending
};

// Takes the course shown in the detail panel (its number, shownNumber) off the timetable:
// the first timetable-list row with that number goes, and with it every cell holding its
// CourseKey and every course block carrying its block key. Credits and the kind of entry
// come from that row: a catalog course lowers CourseCount and CreditTotal, a user block
// frees its code instead. The timetable counts as changed.
//
// nullopt, with nothing changed, when no row has the number (also for a blank panel).
std::optional<Removal> removeCourse(TimetableState& state, const QString& shownNumber);

} // namespace timetable
