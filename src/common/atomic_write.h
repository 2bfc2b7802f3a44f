#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Writes a whole file beside its final name and renames it into place, so a failed
// write never destroys the file that was there. On failure `why` gets the reason. Given
// `permissions`, the file has them from the moment it appears under its name.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* why,
                         std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// The same for content that `write` puts on the open file (an encoder writing to a device).
// `write` returns false when it failed, after setting `why` when it knows the reason.
bool writeFileAtomically(const QString& path,
                         const std::function<bool(QIODevice& file, QString* why)>& write,
                         QString* why,
                         std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// One file of a set written together, and what it held before: its old content, or nullopt
// when there was none to keep (the file is then removed if the set has to be undone).
struct FileReplacement {
    QString path;
    QByteArray bytes;
    std::optional<QByteArray> previous;
};

// Replaces every file of the set or none: each is written beside its final name before any is
// renamed into place, so a write that fails (a full disk, something in the way) changes
// nothing; should a rename fail after others, those are put back to `previous`. On failure
// `failedPath` names the file and `why` gives the reason.
bool writeFilesAtomically(const QList<FileReplacement>& files, QString* failedPath, QString* why);

// The sentence that says `path` could not be written, and why.
QString fileNotSavedText(const QString& path, const QString& why);
