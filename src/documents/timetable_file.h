#pragma once

#include "common/course_list_file.h"
#include "platform/message.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace documents {

// How a save ended. Only Saved means the file on disk now holds the timetable.
enum class SaveResult { Saved, Cancelled, Failed };

// The save command: the save dialog for a timetable file (its filter, the extension "tvl",
// the overwrite prompt), then the rows written beside the chosen file and renamed over it,
// so a failed write leaves the old file. Each row is written with its memo. An empty list is
// refused with a message before any dialog; a failed write is told in a message. Messages
// go to `tell` in every command of this file; the window passes platform::show.
SaveResult saveTimetableFile(const QList<courselistfile::MemoRow>& rows,
                             const platform::MessageSink& tell);

// The save question of New, Open and closing, asked only for a timetable with entries that
// changed since it was last saved or opened. True to go on: after No, or after Yes once the
// save really happened; Cancel, and a save that was cancelled or failed, stop the command.
bool askSaveChangedTimetable(int entryCount, bool modified, const QString& title,
                             const std::function<SaveResult()>& save,
                             const platform::MessageSink& ask);

// The open dialog for a timetable file and the rows of the file chosen, with their memos.
// nullopt when the student cancelled, or when the file could not be read or is no course-list
// file (then a message has said why).
std::optional<QList<courselistfile::MemoRow>> openTimetableFile(const platform::MessageSink& tell);

// The rows of a timetable file named outside the program (the command line), with their
// memos; nullopt after a message when it cannot be read.
std::optional<QList<courselistfile::MemoRow>> loadTimetableRows(const QString& path,
                                                                const platform::MessageSink& tell);

} // namespace documents
