#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testsupport {

// Named pipes (FIFOs) put where the program expects files, with a watchdog: a read that
// waits on one of them for a writer is let go after `patience` (the watchdog opens the
// pipe for writing and closes it again, so the reader sees an empty file), and the test
// learns that it blocked instead of hanging until the test runner gives up.
class NamedPipes {
public:
    explicit NamedPipes(std::chrono::seconds patience = std::chrono::seconds(20));
    ~NamedPipes();
    NamedPipes(const NamedPipes&) = delete;
    NamedPipes& operator=(const NamedPipes&) = delete;

    // Makes a named pipe at `path`; false when the system has none or it failed.
    bool make(const QString& path);
    // Whether a reader had to be let go: the code under test blocked on a pipe.
    bool blocked() const;

private:
    void watch();

    const std::chrono::seconds patience_;
    mutable std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    bool blocked_ = false;
    QStringList paths_;
    std::thread watchdog_;
};

} // namespace testsupport
