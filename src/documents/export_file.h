#pragma once

#include "platform/file_dialogs.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What every export command shares: its own save dialog, which remembers the command's own
// folder and file type and always asks before replacing a file, and the writing of the file
// beside its final name, a failure told in a message.
namespace exportfile {

class ExportDialog {
public:
    ExportDialog(const QString& title, const QString& barSeparatedFilters);
    // The chosen file and file type; nullopt when the student cancelled.
    std::optional<platform::FileChoice> ask();

private:
    platform::FileDialogRequest request_;
};

// "파일 오류": the file at `path` was not saved, for `why`.
void showNotSaved(const QString& path, const QString& why);

// Writes the whole file (a failure keeps the old one and is told); true when it was written.
bool write(const QString& path, const QByteArray& bytes);

} // namespace exportfile
