#include "area_fixture.h"

#include "common/cp949.h"
#include "common/data_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace areatest {

DataFolderScope::DataFolderScope() : previous_(qgetenv("APPDATA")) {
    qputenv("APPDATA", appData_.path().toUtf8());
    EXPECT_TRUE(QDir().mkpath(datafolder::path()));
}

DataFolderScope::~DataFolderScope() {
    qputenv("APPDATA", previous_);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ansi(const QString& text) {
    return cp949::encode(text).value();
}

} // namespace areatest
