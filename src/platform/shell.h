#pragma once

#include "platform/message.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// A program started by Shell::runProgram, watched until it ends. Destroying the watch ends
// a program that still runs.
class WatchedProgram {
public:
    virtual ~WatchedProgram() = default;
    // How it ended: its exit code, -1 when it crashed or was ended; nothing while it runs.
    virtual std::optional<int> exitCode() = 0;
    // Ends it when it still runs, and returns once it is gone.
    virtual void end() = 0;
};

// Told once, later, when what a call handed over failed after all: the desktop's opener
// found no program for the page, file or folder, or the started program ended with an
// error or crashed. Never told for a call that returned false.
using LaterFailure = std::function<void()>;

// Hands things to the desktop: web pages to the browser, files and folders to their
// usual programs, and starts outside programs. Every call reports at once whether it could
// hand the thing over, and through `failed` (when given) a failure that shows only later;
// nothing waits for the program that opens it. Programs get their arguments as a list, one
// item each, and are never run through a command interpreter.
class Shell {
public:
    virtual ~Shell() = default;
    // Only absolute http and https addresses are opened; anything else fails.
    virtual bool openWebPage(const QUrl& url, LaterFailure failed = {}) = 0;
    virtual bool openFile(const QString& path, LaterFailure failed = {}) = 0;
    virtual bool openFolder(const QString& path, LaterFailure failed = {}) = 0;
    // Starts `program` without waiting for it; an empty `workingDir` keeps the current one.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingDir = QString(), LaterFailure failed = {}) = 0;
    // Starts `program` and keeps watch over it, for a caller that waits for it to end;
    // null when it could not be started.
    virtual std::unique_ptr<WatchedProgram>
    runProgram(const QString& program, const QStringList& arguments, const QString& workingDir) = 0;
};

// What is said when no program takes a page (no browser, no desktop opener).
inline const QString NoBrowserText = QStringLiteral("웹 브라우저를 열 수 없습니다.");
inline const QString NoBrowserTitle = QStringLiteral("접속 에러");
inline Message noBrowserMessage() {
    return {NoBrowserText, NoBrowserTitle};
}

Shell& shell();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> shell);

} // namespace platform
