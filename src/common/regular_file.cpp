/*
 * Opens a file for reading only when it is a regular file. On Unix the name is opened once without
 * blocking, and fstat checks the kind of that same descriptor. The blocking flag is then cleared,
 * and the descriptor is handed to the QFile, which closes it from then on. On other systems the
 * kind is checked by name and QFile then opens the name itself. Every refusal goes through refuse,
 * which fills the optional reason.
 */
#include "common/regular_file.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

const QString NotAFileText = QStringLiteral("일반 파일이 아닙니다.");

// Returns the outcome unchanged so every failure path can end in one return.
FileOpening refuse(FileOpening outcome, const QString& reason, QString* why) {
    if (why)
        *why = reason;
    return outcome;
}

} // namespace

FileOpening openRegularFile(QFile& file, QString* why) {
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK opening a named pipe waits for a writer; the kind is then asked of
    // what was opened, so nothing can be put in its place in between.
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(FileOpening::Failed, qt_error_string(errno), why);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd);
        return refuse(FileOpening::Failed, qt_error_string(error), why);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(FileOpening::NotAFile, NotAFileText, why);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle makes the QFile close the descriptor. When the open fails it has not taken
    // it, so it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(FileOpening::Failed, file.errorString(), why);
    }
    return FileOpening::Opened;
#else
    // A missing name passes this check and then fails at open. A missing file is therefore Failed,
    // never NotAFile.
    if (QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isFile())
        return refuse(FileOpening::NotAFile, NotAFileText, why);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(FileOpening::Failed, file.errorString(), why);
    return FileOpening::Opened;
#endif
}
