#pragma once

#include "common/course_list_file.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QString>
#include <optional>

// The memo of a course: the third caption line of its blocks. It is kept with the course's
// row when the timetable is saved and put back on the blocks when the file is opened.
namespace timetable {

// The memo on the first block of the course, empty when it has none; nullopt when the course
// has no block or that block's caption is not its name and room with at most a memo.
std::optional<QString> courseMemo(const TimetableState& state, const QString& number);

// Every block of the course keeps its own name and room lines and gets `memo` as its third
// line; an empty memo removes the line. Line breaks in the memo become blanks, so a caption
// always keeps its shape. Captions of another shape are left alone. Returns the blocks
// changed, ascending; TimetableModified is the caller's.
QList<int> setCourseMemo(TimetableState& state, const QString& number, const QString& memo);

// The timetable list as a save writes it: every entry in list order with its course's memo.
QList<courselistfile::MemoRow> rowsToSave(const TimetableState& state);

} // namespace timetable
