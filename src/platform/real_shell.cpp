/*
 * Hands pages, files and folders to the desktop's opener program when one is installed, and
 * otherwise to QDesktopServices. It also starts programs, either detached, watched for a later
 * failure, or held as a RealWatchedProgram. Each open builds its argument and passes it through
 * open() to start(). start() runs the program detached or watched depending on whether a
 * LaterFailure was given. A watched process reports through a lambda tied to the shell's listener
 * object.
 */
#include "platform/real_shell.h"

#include "common/web_links.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

// The program's standard channels are this program's own, as for a detached one; it reads
// nothing.
void shareChannels(QProcess& process) {
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
}

// Owns its QProcess by value, so destroying the watch kills a program that still runs and waits
// for it to go.
class RealWatchedProgram final : public WatchedProgram {
public:
    RealWatchedProgram(const QString& program, const QStringList& arguments,
                       const QString& workingDir) {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setWorkingDirectory(workingDir);
        shareChannels(process_);
    }
    ~RealWatchedProgram() override { end(); }

    bool start() {
        process_.start();
        return process_.waitForStarted();
    }

    // The code is read only once the process is NotRunning; a crash or a kill by end() gives -1
    // rather than the process's exit code.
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

QString RealShell::desktopOpener() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return QStringLiteral("xdg-open");
#else
    return {};
#endif
}

RealShell::RealShell(QString opener)
    : opener_(std::move(opener)), listener_(std::make_unique<QObject>()) {}

RealShell::~RealShell() = default;

// Non-web addresses are refused before anything runs; the opener gets the fully encoded address,
// e.g. a space as %20.
bool RealShell::openWebPage(const QUrl& url, LaterFailure failed) {
    return weblinks::isWebAddress(url) &&
           open(url, url.toString(QUrl::FullyEncoded), std::move(failed));
}

// The check runs on the given path but the opener gets the absolute form, so a relative name such
// as notes.txt is resolved against the current directory.
bool RealShell::openFile(const QString& path, LaterFailure failed) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return QFileInfo(path).isFile() &&
           open(QUrl::fromLocalFile(absolute), absolute, std::move(failed));
}

bool RealShell::openFolder(const QString& path, LaterFailure failed) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return QFileInfo(path).isDir() &&
           open(QUrl::fromLocalFile(absolute), absolute, std::move(failed));
}

// The opener is looked up on the PATH at every call. Without it QDesktopServices answers at once
// and `failed` is dropped, so no later failure is ever told on that path.
bool RealShell::open(const QUrl& url, const QString& argument, LaterFailure failed) {
    const QString opener = opener_.isEmpty() ? QString() : QStandardPaths::findExecutable(opener_);
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return start(opener, {argument}, QString(), std::move(failed));
}

bool RealShell::startProgram(const QString& program, const QStringList& arguments,
                             const QString& workingDir, LaterFailure failed) {
    return !program.isEmpty() && start(program, arguments, workingDir, std::move(failed));
}

// Detached when nobody listens. Otherwise waits for the start only (the system reports a
// program it cannot run at once), and hears the end later. A program still running when the
// shell goes is left running: it belongs to the desktop now, and nothing is told of it any
// more.
bool RealShell::start(const QString& program, const QStringList& arguments,
                      const QString& workingDir, LaterFailure failed) {
    // With nobody to tell of a later failure, the process is handed to the system and not
    // followed.
    if (!failed)
        return QProcess::startDetached(program, arguments, workingDir);
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(workingDir);
    shareChannels(*process);
    process->start();
    // A program that cannot start fails the call here and is never reported later; the QProcess is
    // freed because nothing else holds it.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    // The process deletes itself once finished, whether or not the shell still exists.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // The context is listener_, so once the shell is destroyed the callback is disconnected and
    // never runs. A crash or any nonzero exit counts as failure: exit code 1 calls `failed`, 0
    // does not.
    QObject::connect(process, &QProcess::finished, listener_.get(),
                     [failed = std::move(failed)](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                     });
    return true;
}

// Unlike startProgram, a failed start gives null, and the half-made watch is destroyed with
// nothing left running.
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
