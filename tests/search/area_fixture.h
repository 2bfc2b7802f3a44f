#pragma once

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

QByteArray bytesOf(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// A text in the settings files' code page.
QByteArray ansi(const QString& text);

} // namespace areatest
