#pragma once

#include "support/file_bytes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace areatest {

// Points APPDATA at a data folder of its own while it lives.
class DataFolderScope {
public:
    DataFolderScope();
    ~DataFolderScope();
    DataFolderScope(const DataFolderScope&) = delete;
    DataFolderScope& operator=(const DataFolderScope&) = delete;

private:
    QByteArray previous_;
    QTemporaryDir appData_;
};

using testsupport::readBytes;
using testsupport::writeBytes;
// A text in the settings files' code page.
QByteArray ansi(const QString& text);

} // namespace areatest
