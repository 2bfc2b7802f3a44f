#pragma once

#include "common/course_list_file.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QString>
#include <optional>

// The memo of a course: kept with its timetable-list row, saved with it, and shown as the
// third caption line of the course's blocks. A course without blocks keeps its memo all the
// same, and shows it once it is placed with a time.
namespace timetable {

// The memo kept with the course's row, empty when it has none; nullopt when no row has the
// course.
std::optional<QString> courseMemo(const TimetableState& state, const QString& number);

// Whether the course's blocks show its memo: it has blocks and the first one's caption is its
// name and room with at most a memo.
bool blocksShowMemo(const TimetableState& state, const QString& number);

// The course's row keeps `memo`, line breaks turned into blanks so that a caption always
// keeps its shape; every block of the course keeps its own name and room lines and shows the
// memo as its third line, an empty memo removing the line. Captions of another shape are left
// alone. Without a row for the course nothing changes. Returns the blocks changed, ascending;
// TimetableModified is the caller's.
QList<int> setCourseMemo(TimetableState& state, const QString& number, const QString& memo);

// The timetable list as a save writes it: every entry in list order with its memo.
QList<courselistfile::MemoRow> rowsToSave(const TimetableState& state);

} // namespace timetable
