#include "support/named_pipes.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace testsupport {

NamedPipes::NamedPipes(std::chrono::seconds patience)
    : patience_(patience), watchdog_([this] { watch(); }) {}

NamedPipes::~NamedPipes() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    watchdog_.join();
    for (const QString& path : paths_)
        QFile::remove(path);
}

bool NamedPipes::make(const QString& path) {
#ifdef Q_OS_UNIX
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return false;
    const std::lock_guard lock(mutex_);
    paths_.append(path);
    return true;
#else
    Q_UNUSED(path);
    return false;
#endif
}

bool NamedPipes::blocked() const {
    const std::lock_guard lock(mutex_);
    return blocked_;
}

void NamedPipes::watch() {
    std::unique_lock lock(mutex_);
    if (stop_.wait_for(lock, patience_, [this] { return stopping_; }))
        return;
    // From now on every reader waiting on a pipe is let go, again and again, since the code
    // under test may go on to the next pipe.
    while (!stop_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; })) {
#ifdef Q_OS_UNIX
        for (const QString& path : paths_) {
            // Without a reader waiting this fails at once (no reader, no writer).
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                blocked_ = true;
                ::close(fd);
            }
        }
#endif
    }
}

} // namespace testsupport
