#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace import {

// The largest page or list file an import reads; anything bigger is no course list.
inline constexpr qint64 MaxPageBytes = 16 * 1024 * 1024;

// A text split into lines the way the import files are read: a line ends at CR LF or at a
// lone CR, and a line feed without a carriage return stays inside the line. A text that
// ends with a line end has no empty last line.
QStringList splitPageLines(const QString& text);

// The lines of a code page 949 file; nullopt when it cannot be read, is no regular file, is
// larger than MaxPageBytes or is not code page 949 text.
std::optional<QStringList> readPageLines(const QString& path);

} // namespace import
