#include "app/make_dir.h"

#include <QDir>
#include <QFileInfo>

namespace app {

void makeDir(const QString& pathName) {
    if (pathName.isEmpty())
        return;
    QString path = QDir::fromNativeSeparators(pathName);
    if (!path.endsWith(u'/'))
        path += u'/';
    if (QFileInfo::exists(path))
        return;
    // mkdir, not mkpath: a missing parent is a failure, not something to create.
    QDir().mkdir(path);
}

} // namespace app
