#pragma once

#include "common/course_list_row.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The file that holds a whole course list (a timetable `.tvl`, the favourites file):
// UTF-8 JSON of the exact shape
//   {"format":"tavelor-course-list","version":1,
//    "rows":[{"cells":[14 texts],"data":[4 integers]}, ...]}
// with the rows in list order and the numbers 32-bit signed.
namespace courselistfile {

QByteArray serialise(const QList<CourseListRow>& rows);

// The rows of `bytes`; nullopt (with `error` set when given) for anything that is not
// exactly of the shape above.
std::optional<QList<CourseListRow>> parse(const QByteArray& bytes, QString* error = nullptr);

// Replaces the file at `path` by writing beside it and renaming, so a failed write leaves
// the old file as it was. On failure `error` (when given) says why.
bool save(const QString& path, const QList<CourseListRow>& rows, QString* error = nullptr);

// The rows of the file at `path`; nullopt (with `error` set when given) when it cannot be
// read or is not a course-list file.
std::optional<QList<CourseListRow>> load(const QString& path, QString* error = nullptr);

} // namespace courselistfile
