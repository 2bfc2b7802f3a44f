#pragma once

#include "platform/message.h"

#include <QString>
#include <QStringList>
#include <QUrl>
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

// Hands things to the desktop: web pages to the browser, files and folders to their
// usual programs, and starts outside programs. Every call reports whether it succeeded.
// Programs get their arguments as a list, one item each, and are never run through a
// command interpreter.
class Shell {
public:
    virtual ~Shell() = default;
    // Only absolute http and https addresses are opened; anything else fails.
    virtual bool openWebPage(const QUrl& url) = 0;
    virtual bool openFile(const QString& path) = 0;
    virtual bool openFolder(const QString& path) = 0;
    // Starts `program` detached; an empty `workingDir` keeps the current one.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingDir = QString()) = 0;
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
