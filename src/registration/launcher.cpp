#include "registration/launcher.h"

#include "common/atomic_write.h"
#include "common/regular_file.h"
#include "platform/shell.h"
#include "registration/registration_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace registration {
namespace {

std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (openRegularFile(file) != FileOpening::Opened)
        return std::nullopt;
    return file.readAll();
}

} // namespace

QString launcherFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("Vexlaunch.exe");
#else
    return QStringLiteral("Vexlaunch");
#endif
}

QString launcherPath() {
    return datafolder::file(launcherFileName());
}

QString builtLauncherPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(launcherFileName());
}

bool deliverLauncher(const QString& built, const QString& folder) {
    const std::optional<QByteArray> bytes = readWhole(built);
    if (!bytes)
        return false;
    const QString target = QDir(folder).filePath(launcherFileName());
    if (QFileInfo(target).size() == bytes->size() && readWhole(target) == bytes)
        return true;
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::ExeOther;
    return writeFileAtomically(target, *bytes, nullptr, executable);
}

LauncherStart startLauncher(const QStringList& arguments, platform::LaterFailure failed) {
    const QString path = launcherPath();
    if (!QFileInfo(path).isFile())
        return LauncherStart::Missing;
    return platform::shell().startProgram(path, arguments, datafolder::path(), std::move(failed))
               ? LauncherStart::Started
               : LauncherStart::Failed;
}

std::optional<platform::Message> launcherStartMessage(LauncherStart start) {
    switch (start) {
    case LauncherStart::Started:
        break;
    case LauncherStart::Missing:
        return platform::Message{texts::LauncherMissing, texts::LauncherMissingTitle};
    case LauncherStart::Failed:
        return platform::Message{texts::LauncherFailed, texts::LauncherFailedTitle};
    }
    return std::nullopt;
}

} // namespace registration
