/*
 * Answers open, save and folder dialogs from a script. Every forwarder method goes through next,
 * which records the call, takes the next queued answer and checks that it is for this kind of
 * dialog. For open and save, the forwarder then adds the request's default extension, and for open
 * it checks that the file exists.
 */
#include "support/scripted_file_dialogs.h"

#include <QFileInfo>

namespace testsupport {

using platform::FileChoice;
using platform::FileDialogRequest;

namespace {

// Names a kind for failure messages, and "?" covers a value outside the three kinds.
const char* kindName(FileDialogKind kind) {
    switch (kind) {
    case FileDialogKind::Open:
        return "open";
    case FileDialogKind::Save:
        return "save";
    case FileDialogKind::Folder:
        return "folder";
    }
    return "?";
}

} // namespace

class ScriptedFileDialogs::Forwarder final : public platform::FileDialogs {
public:
    explicit Forwarder(ScriptedFileDialogs& owner) : owner_(owner) {}

    std::optional<FileChoice> open(const FileDialogRequest& request) override {
        const auto answer = owner_.next({FileDialogKind::Open, request, {}, {}});
        if (!answer)
            return std::nullopt;
        // The extension goes on before the existence check, so with default extension txt a
        // scripted week must exist as week.txt.
        const QString path = withDefaultExtension(answer->path, request);
        if (request.fileMustExist && !QFileInfo(path).isFile()) {
            ADD_FAILURE() << "scripted open of a missing file " << path.toStdString()
                          << ", which an open dialog for existing files cannot return";
            return std::nullopt;
        }
        return FileChoice{path, answer->filterIndex};
    }

    std::optional<FileChoice> save(const FileDialogRequest& request) override {
        const auto answer = owner_.next({FileDialogKind::Save, request, {}, {}});
        if (!answer)
            return std::nullopt;
        return FileChoice{withDefaultExtension(answer->path, request), answer->filterIndex};
    }

    // Folder answers get no default extension, and their filter index is dropped.
    std::optional<QString> pickFolder(const QString& instruction,
                                      const QString& startFolder) override {
        const auto answer = owner_.next({FileDialogKind::Folder, {}, instruction, startFolder});
        if (!answer)
            return std::nullopt;
        return answer->path;
    }

private:
    static QString withDefaultExtension(const QString& path, const FileDialogRequest& request) {
        // Only a name with no suffix is extended: a.csv stays as it is, while dir.v/week still
        // gets the extension, since the suffix is taken from the file name alone.
        if (request.defaultExtension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
            return path;
        return path + QLatin1Char('.') + request.defaultExtension;
    }

    ScriptedFileDialogs& owner_;
};

ScriptedFileDialogs::ScriptedFileDialogs()
    : install_(platform::setFileDialogs, std::make_unique<Forwarder>(*this)) {}

ScriptedFileDialogs& ScriptedFileDialogs::expectOpen(const QString& path, int filterIndex) {
    answers_.push({FileDialogKind::Open, path, filterIndex});
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::expectSave(const QString& path, int filterIndex) {
    answers_.push({FileDialogKind::Save, path, filterIndex});
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::expectFolder(const QString& path) {
    answers_.push({FileDialogKind::Folder, path, 1});
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::expectCancel() {
    answers_.push({std::nullopt, {}, 1});
    return *this;
}

std::optional<ScriptedFileDialogs::Answer> ScriptedFileDialogs::next(const FileDialogCall& call) {
    // The call is recorded before any answer is looked at, so cancelled, unexpected and mismatched
    // dialogs all still show in calls().
    calls_.push_back(call);
    const QString title =
        call.kind == FileDialogKind::Folder ? call.instruction : call.request.title;
    const QString described =
        QStringLiteral("%1 dialog \"%2\"").arg(QLatin1String(kindName(call.kind)), title);
    std::optional<Answer> answer = answers_.next(described);
    if (!answer || !answer->kind)
        return std::nullopt;
    // A save answer reaching an open dialog fails the test and cancels the dialog; the answer is
    // used up either way.
    if (*answer->kind != call.kind) {
        ADD_FAILURE() << "scripted answer is for the " << kindName(*answer->kind)
                      << " dialog, but the code showed " << described.toStdString();
        return std::nullopt;
    }
    return answer;
}

} // namespace testsupport
