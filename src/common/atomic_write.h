#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

// Writes a whole file beside its final name and renames it into place, so a failed
// write never destroys the file that was there. On failure `why` gets the reason. Given
// `permissions`, the file has them from the moment it appears under its name.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* why,
                         std::optional<QFileDevice::Permissions> permissions = std::nullopt);
