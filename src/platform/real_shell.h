#pragma once

#include "platform/shell.h"

#include <QObject>
#include <memory>

namespace platform {

// Pages, files and folders go to the desktop's opener program, watched for a caller that
// listens so that its failure (it exits with an error when no program takes the thing) is
// told; where there is no such program, to the desktop's own handlers (QDesktopServices),
// whose answer is all there is. Programs are processes (QProcess), detached or watched.
class RealShell final : public Shell {
public:
    // The desktop's opener: xdg-open on the free desktops; none elsewhere.
    static QString desktopOpener();

    // `opener` is run with the address or the absolute path as its one argument; an empty
    // one, or one that is not installed, leaves the work to the desktop's handlers.
    explicit RealShell(QString opener = desktopOpener());
    ~RealShell() override;

    // The defaults as the seam has them, for calls on the real shell itself.
    bool openWebPage(const QUrl& url, LaterFailure failed = {}) override;
    bool openFile(const QString& path, LaterFailure failed = {}) override;
    bool openFolder(const QString& path, LaterFailure failed = {}) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir = QString(), LaterFailure failed = {}) override;
    std::unique_ptr<WatchedProgram> runProgram(const QString& program, const QStringList& arguments,
                                               const QString& workingDir) override;

private:
    bool open(const QUrl& url, const QString& argument, LaterFailure failed);
    bool start(const QString& program, const QStringList& arguments, const QString& workingDir,
               LaterFailure failed);

    QString opener_;
    // The failures still to be told go with the shell; the programs do not.
    std::unique_ptr<QObject> listener_;
};

} // namespace platform
