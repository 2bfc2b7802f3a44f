#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
QByteArray readBytes(const QString& path);

// Replaces the file's content with these bytes; a failed open or short write fails the test.
void writeBytes(const QString& path, const QByteArray& bytes);

} // namespace testsupport
