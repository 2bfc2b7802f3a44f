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
// with the rows in list order and the numbers 32-bit signed. A row of a timetable may also
// hold "memo":text, the memo on its course's blocks; a row without a memo has no such field,
// so a list without memos is written exactly as before.
namespace courselistfile {

// A row with the memo kept with it; empty when it has none.
struct MemoRow {
    CourseListRow row;
    QString memo;

    bool operator==(const MemoRow&) const = default;
};

// Limits far above any real list (a timetable holds at most 15 courses, 10 user blocks and
// a few courses without time), so a damaged or hostile file cannot keep the program busy
// for long or flood the student with one message per row. Files beyond them are refused
// when read and never written.
inline constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
inline constexpr int MaxRows = 300;
inline constexpr int MaxCellLength = 10000;

// The length of a text as the limits count it: in characters, so a character outside the
// basic plane (an emoji) counts once.
qsizetype characterCount(const QString& text);
// Why a memo is refused: it is longer than MaxCellLength characters, on row `row` (from 0).
QString tooLongMemo(qsizetype row);

// The rows, each without a memo.
QList<MemoRow> withoutMemos(const QList<CourseListRow>& rows);
// The rows, their memos left out.
QList<CourseListRow> rowsOnly(QList<MemoRow> rows);

QByteArray serialise(const QList<CourseListRow>& rows);
QByteArray serialiseWithMemos(const QList<MemoRow>& rows);

// The rows of `bytes`; nullopt (with `error` set when given) for anything that is not
// exactly of the shape above or is beyond the limits.
std::optional<QList<CourseListRow>> parse(const QByteArray& bytes, QString* error = nullptr);
// The same with each row's memo.
std::optional<QList<MemoRow>> parseWithMemos(const QByteArray& bytes, QString* error = nullptr);

// Replaces the file at `path` by writing beside it and renaming, so a failed write leaves
// the old file as it was. Rows beyond the limits are not written. On failure `error`
// (when given) says why.
bool save(const QString& path, const QList<CourseListRow>& rows, QString* error = nullptr);
// The same with each row's memo; a memo is held to the limit of a cell.
bool saveWithMemos(const QString& path, const QList<MemoRow>& rows, QString* error = nullptr);

// The rows of the file at `path`; nullopt (with `error` set when given) when it cannot be
// read or is not a course-list file.
std::optional<QList<CourseListRow>> load(const QString& path, QString* error = nullptr);
// The same with each row's memo.
std::optional<QList<MemoRow>> loadWithMemos(const QString& path, QString* error = nullptr);

// Makes sure the list of the file at `path` cannot come back (closing writes no file for an
// empty list): the file is removed, or, when it cannot be, replaced by an empty list. False,
// with `error` set when given, when neither worked; true when there was no file.
bool forget(const QString& path, QString* error = nullptr);

// The name beside `path` under which a file there that could not be read is kept: `path`
// followed by ".damaged", or, when an earlier copy has that name, by ".damaged-2",
// ".damaged-3" and so on, the first that is free.
QString damagedCopyPath(const QString& path);
// Moves the file at `path`, which could not be read, to damagedCopyPath before anything is
// written in its place or removes it, so the student may still mend it; never over an earlier
// copy. True when moved, or when no file is there (a folder or a device holds nothing to
// keep). False, with `error` set when given, when it could not be moved: it is then still
// where it was, and nothing may be written there.
bool setAside(const QString& path, QString* error = nullptr);

} // namespace courselistfile
