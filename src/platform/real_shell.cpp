#include "platform/real_shell.h"

#include "common/web_links.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform {
namespace {

// The program's standard channels are this program's own, as for a detached one; it reads
// nothing.
class RealWatchedProgram final : public WatchedProgram {
public:
    RealWatchedProgram(const QString& program, const QStringList& arguments,
                       const QString& workingDir) {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setWorkingDirectory(workingDir);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.setStandardInputFile(QProcess::nullDevice());
    }
    ~RealWatchedProgram() override { end(); }

    bool start() {
        process_.start();
        return process_.waitForStarted();
    }

    std::optional<int> exitCode() override {
        if (process_.state() != QProcess::NotRunning)
            return std::nullopt;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    void end() override {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

} // namespace

bool RealShell::openWebPage(const QUrl& url) {
    return weblinks::isWebAddress(url) && QDesktopServices::openUrl(url);
}

bool RealShell::openFile(const QString& path) {
    return QFileInfo(path).isFile() &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool RealShell::openFolder(const QString& path) {
    return QFileInfo(path).isDir() &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool RealShell::startProgram(const QString& program, const QStringList& arguments,
                             const QString& workingDir) {
    return !program.isEmpty() && QProcess::startDetached(program, arguments, workingDir);
}

std::unique_ptr<WatchedProgram> RealShell::runProgram(const QString& program,
                                                      const QStringList& arguments,
                                                      const QString& workingDir) {
    if (program.isEmpty())
        return nullptr;
    auto watched = std::make_unique<RealWatchedProgram>(program, arguments, workingDir);
    if (!watched->start())
        return nullptr;
    return watched;
}

} // namespace platform
