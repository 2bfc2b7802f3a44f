#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A data folder of its own for one test: APPDATA points into a temporary folder holding an
// empty `Tavelor_Moraen` folder.
class DataFolderScope {
public:
    DataFolderScope();
    QString file(const QString& name) const;

private:
    QTemporaryDir appData_;
};

} // namespace testsupport
