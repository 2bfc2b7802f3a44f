#pragma once

#include "platform/shell.h"

namespace platform {

// The desktop's own handlers (QDesktopServices), and processes (QProcess), detached or
// watched.
class RealShell final : public Shell {
public:
    bool openWebPage(const QUrl& url) override;
    bool openFile(const QString& path) override;
    bool openFolder(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir) override;
    std::unique_ptr<WatchedProgram> runProgram(const QString& program, const QStringList& arguments,
                                               const QString& workingDir) override;
};

} // namespace platform
