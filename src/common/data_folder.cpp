#include "common/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace datafolder {

QString path() {
    const QString appData = qEnvironmentVariable("APPDATA");
    const QString base = appData.isEmpty()
                             ? QStandardPaths::writableLocation(
                                   QStandardPaths::GenericDataLocation)
                             : appData;
    return QDir(base).filePath(QStringLiteral("Tavelor_Moraen"));
}

QString file(const QString& name) { return QDir(path()).filePath(name); }

QString shippedPath() {
    const QString overridden = qEnvironmentVariable("TAVELOR_SHIPPED_DATA");
    if (!overridden.isEmpty())
        return overridden;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

bool ensure() {
    QDir dir(path());
    const bool created = !dir.exists();
    if (created && !QDir().mkpath(dir.path()))
        return false;
    // A new folder gets everything an installer would have put there. An existing one
    // only gets packaged catalogs it lacks: the first-run settings copies are moved into
    // place on first start and must not come back.
    const QDir shipped(shippedPath());
    const auto entries = shipped.entryInfoList(QDir::Files);
    for (const QFileInfo& entry : entries) {
        const bool catalog = entry.suffix().compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0;
        const QString target = dir.filePath(entry.fileName());
        if ((created || catalog) && !QFileInfo::exists(target))
            QFile::copy(entry.filePath(), target);
    }
    return true;
}

} // namespace datafolder
