/*
 * Points APPDATA at the temporary folder first, so the data folder created next lies inside it.
 */
#include "data_folder_scope.h"

#include "common/data_folder.h"

#include <QDir>

namespace testsupport {

DataFolderScope::DataFolderScope() {
    qputenv("APPDATA", appData_.path().toUtf8());
    QDir().mkpath(datafolder::path());
}

QString DataFolderScope::file(const QString& name) const {
    return datafolder::file(name);
}

} // namespace testsupport
