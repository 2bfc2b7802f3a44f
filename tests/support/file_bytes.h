#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
QByteArray readBytes(const QString& path);

// Replaces the file's content with these bytes; a failed open or short write fails the test.
void writeBytes(const QString& path, const QByteArray& bytes);

// Every byte of a string literal, a NUL inside it too.
template <size_t N> QByteArray literalBytes(const char (&text)[N]) {
    return QByteArray(text, qsizetype(N - 1));
}

} // namespace testsupport
