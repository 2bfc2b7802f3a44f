#pragma once

#include <QByteArray>
#include <QFileDevice>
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

// The sentence that says `path` could not be written, and why.
QString fileNotSavedText(const QString& path, const QString& why);
