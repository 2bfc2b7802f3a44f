#pragma once

#include "platform/file_dialogs.h"
#include "platform/message.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What every export command shares: its own save dialog, which remembers the command's own
// folder and file type, names the file with the chosen type's extension and always asks
// before replacing a file; the writing of the file beside its final name, a failure told in
// a message; and the closing message naming the file written.
namespace exportfile {

class ExportDialog {
public:
    ExportDialog(const QString& title, const QString& barSeparatedFilters);
    // The file to write and the chosen file type; nullopt when the student cancelled. A name
    // typed without an extension gets the chosen type's ("*.htm; *.html" gives ".htm"; a type
    // of every file adds none). When that file exists the student is asked whether to
    // replace it (through `ask`, which the window passes); No brings the dialog back.
    std::optional<platform::FileChoice> ask(const platform::MessageSink& ask);

private:
    platform::FileDialogRequest request_;
};

// The closing message `text` under `title`, followed by the name of the file written.
platform::Message savedMessage(const QString& text, const QString& title, const QString& path);

// "파일 오류": the file at `path` was not saved, for `why`.
platform::Message notSavedMessage(const QString& path, const QString& why);

// Writes the whole file (a failure keeps the old one and is told to `tell`); true when it was
// written.
bool write(const QString& path, const QByteArray& bytes, const platform::MessageSink& tell);

} // namespace exportfile
