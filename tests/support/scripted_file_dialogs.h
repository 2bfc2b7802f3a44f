#pragma once

#include "platform/file_dialogs.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

enum class FileDialogKind { Open, Save, Folder };

struct FileDialogCall {
    FileDialogKind kind;
    platform::FileDialogRequest request; // open and save
    QString instruction;                 // folder picker
    QString startFolder;                 // folder picker
};

// Stands in for the file dialogs and the folder picker while it lives. Each dialog is
// recorded and answered with the next scripted choice, which must be for that kind of
// dialog, or cancelled:
//
//     ScriptedFileDialogs files;
//     files.expectSave(dir.filePath("week")).expectCancel();
//
// Like the real dialogs, a chosen name without an extension gets the request's default
// extension, and an open dialog that wants an existing file cannot return a missing one
// (the test fails). An unexpected dialog fails the test and is cancelled.
class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();

    ScriptedFileDialogs& expectOpen(const QString& path, int filterIndex = 1);
    ScriptedFileDialogs& expectSave(const QString& path, int filterIndex = 1);
    ScriptedFileDialogs& expectFolder(const QString& path);
    // The next dialog, of whatever kind, is cancelled.
    ScriptedFileDialogs& expectCancel();
    const std::vector<FileDialogCall>& calls() const { return calls_; }

private:
    class Forwarder;
    struct Answer {
        std::optional<FileDialogKind> kind; // none: cancel whatever comes
        QString path;
        int filterIndex = 1;
    };
    std::optional<Answer> next(const FileDialogCall& call);

    AnswerQueue<Answer> answers_{"file dialog"};
    std::vector<FileDialogCall> calls_;
    SeamInstall<platform::FileDialogs> install_;
};

} // namespace testsupport
