#pragma once

#include <QFile>
#include <QString>

// Files the program reads are regular files (a link to one included). Anything else at
// their place is refused before a read: a named pipe would wait for a writer for ever and
// a device may never end.

enum class FileOpening {
    Opened,
    // Missing or unreadable.
    Failed,
    // There, but a named pipe, a device or a folder.
    NotAFile,
};

// Opens `file` (its name set) for reading when it names a regular file. `why` (when given)
// says why not, in the words of the system for a file that cannot be opened.
FileOpening openRegularFile(QFile& file, QString* why = nullptr);
