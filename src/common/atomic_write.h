#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file beside its final name and renames it into place, so a failed
// write never destroys the file that was there. On failure `why` gets the reason.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* why);
