/*
 * Runs the timetable file commands through the platform file dialogs and the course-list file with
 * memos: save asks for a path and writes, open asks for a path and reads, and the save-changed
 * question decides whether New, Open or closing may go on. Failures reach the student through the
 * message sink that is passed in.
 */
#include "documents/timetable_file.h"

#include "common/course_list_file.h"
#include "documents/document_texts.h"
#include "platform/file_dialogs.h"

namespace documents {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

platform::FileDialogRequest timetableDialog() {
    platform::FileDialogRequest request;
    request.filters = platform::FileFilter::parseList(documenttexts::TimetableFilter);
    // One request serves both the open and the save dialog, so it carries both the must-exist flag
    // and the overwrite prompt.
    request.filterIndex = 1;
    request.defaultExtension = documenttexts::TimetableExtension;
    request.fileMustExist = true;
    request.overwritePrompt = true;
    return request;
}

platform::Message fileError(const QString& text) {
    return {text, documenttexts::FileErrorTitle};
}

} // namespace

SaveResult saveTimetableFile(const QList<courselistfile::MemoRow>& rows,
                             const platform::MessageSink& tell) {
    if (rows.isEmpty()) {
        tell({documenttexts::NothingToSave, documenttexts::InputErrorTitle});
        return SaveResult::Failed;
    }
    const std::optional<platform::FileChoice> chosen =
        platform::fileDialogs().save(timetableDialog());
    if (!chosen)
        return SaveResult::Cancelled;
    QString error;
    // A write failure is told and returns Failed, the same result as the empty-list refusal, so
    // callers cannot tell the two apart by the result alone.
    if (!courselistfile::saveWithMemos(chosen->path, rows, &error)) {
        tell(fileError(error));
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool askSaveChangedTimetable(int entryCount, bool modified, const QString& title,
                             const std::function<SaveResult()>& save,
                             const platform::MessageSink& ask) {
    if (entryCount <= 0 || !modified)
        return true;
    switch (ask({documenttexts::SaveChangedQuestion, title, MsgIcon::Exclamation,
                 MsgButtons::YesNoCancel})) {
    case MsgAnswer::No:
        return true;
    case MsgAnswer::Yes:
        return save() == SaveResult::Saved;
    // Any answer other than Yes or No stops the command.
    default:
        return false;
    }
}

std::optional<QList<courselistfile::MemoRow>> openTimetableFile(const platform::MessageSink& tell) {
    const std::optional<platform::FileChoice> chosen =
        platform::fileDialogs().open(timetableDialog());
    if (!chosen)
        return std::nullopt;
    // When this returns nullopt after a failed read, the failure has already been told through
    // tell, so callers need not show another message.
    return loadTimetableRows(chosen->path, tell);
}

std::optional<QList<courselistfile::MemoRow>> loadTimetableRows(const QString& path,
                                                                const platform::MessageSink& tell) {
    QString error;
    std::optional<QList<courselistfile::MemoRow>> rows =
        courselistfile::loadWithMemos(path, &error);
    // The loader's error text is shown as it is, under the file-error title.
    if (!rows)
        tell(fileError(error));
    return rows;
}

} // namespace documents
