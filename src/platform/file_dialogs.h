#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

// One entry of a dialog's file-type list: "텍스트 파일 (*.txt)" with {"*.txt"}.
struct FileFilter {
    QString description;
    QStringList patterns;

    bool operator==(const FileFilter&) const = default;

    // Reads the usual "description|pattern|description|pattern" text; several patterns
    // of one entry are separated by ";" ("*.htm; *.html").
    static QList<FileFilter> parseList(const QString& barSeparated);
};

struct FileDialogRequest {
    QString title;               // empty: the system's title
    QList<FileFilter> filters;   // empty: every file
    int filterIndex = 1;         // 1-based entry shown first
    QString defaultExtension;    // without the dot; added to a name typed without one
    QString initialDir;          // empty: the system's choice
    QString fileName;            // name the dialog starts with
    bool fileMustExist = true;   // open only
    bool overwritePrompt = true; // save only: ask before replacing an existing file
};

struct FileChoice {
    QString path;
    int filterIndex = 1; // 1-based entry selected when the user confirmed

    bool operator==(const FileChoice&) const = default;
};

// The open and save dialogs and the folder picker. Each returns nothing when the user
// cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<FileChoice> open(const FileDialogRequest& request) = 0;
    virtual std::optional<FileChoice> save(const FileDialogRequest& request) = 0;
    // `instruction` tells the user what the folder is for.
    virtual std::optional<QString> pickFolder(const QString& instruction,
                                              const QString& startFolder) = 0;
};

// The folder a dialog opens in: `wanted` when it is an existing folder, else the user's
// documents, else the home folder (a fresh account may have no documents folder), never the
// folder the program was started from.
QString dialogStartFolder(const QString& wanted);

FileDialogs& fileDialogs();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<FileDialogs> setFileDialogs(std::unique_ptr<FileDialogs> dialogs);

} // namespace platform
