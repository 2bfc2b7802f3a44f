#include "platform/real_shell.h"

#include "common/web_links.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform {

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

} // namespace platform
