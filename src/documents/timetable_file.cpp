#include "documents/timetable_file.h"

#include "common/course_list_file.h"
#include "documents/document_texts.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace documents {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

platform::FileDialogRequest timetableDialog() {
    platform::FileDialogRequest request;
    request.filters = platform::FileFilter::parseList(documenttexts::TimetableFilter);
    request.filterIndex = 1;
    request.defaultExtension = documenttexts::TimetableExtension;
    request.fileMustExist = true;
    request.overwritePrompt = true;
    return request;
}

void fileError(const QString& text) {
    platform::msgBox(text, MsgIcon::Exclamation, documenttexts::FileErrorTitle);
}

} // namespace

SaveResult saveTimetableFile(const QList<courselistfile::MemoRow>& rows) {
    if (rows.isEmpty()) {
        platform::msgBox(documenttexts::NothingToSave, MsgIcon::Exclamation,
                         documenttexts::InputErrorTitle);
        return SaveResult::Failed;
    }
    const std::optional<platform::FileChoice> chosen =
        platform::fileDialogs().save(timetableDialog());
    if (!chosen)
        return SaveResult::Cancelled;
    QString error;
    if (!courselistfile::saveWithMemos(chosen->path, rows, &error)) {
        fileError(error);
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool askSaveChangedTimetable(int entryCount, bool modified, const QString& title,
                             const std::function<SaveResult()>& save) {
    if (entryCount <= 0 || !modified)
        return true;
    switch (platform::messageBoxes().show(documenttexts::SaveChangedQuestion,
                                          MsgButtons::YesNoCancel, MsgIcon::Exclamation, title)) {
    case MsgAnswer::No:
        return true;
    case MsgAnswer::Yes:
        return save() == SaveResult::Saved;
    default:
        return false;
    }
}

std::optional<QList<courselistfile::MemoRow>> openTimetableFile() {
    const std::optional<platform::FileChoice> chosen =
        platform::fileDialogs().open(timetableDialog());
    if (!chosen)
        return std::nullopt;
    return loadTimetableRows(chosen->path);
}

std::optional<QList<courselistfile::MemoRow>> loadTimetableRows(const QString& path) {
    QString error;
    std::optional<QList<courselistfile::MemoRow>> rows =
        courselistfile::loadWithMemos(path, &error);
    if (!rows)
        fileError(error);
    return rows;
}

} // namespace documents
