/*
 * Test helpers that point APPDATA at a temporary folder while a scope lives, and encode text for
 * the settings files.
 */
#include "area_fixture.h"

#include "common/cp949.h"
#include "common/data_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace areatest {

DataFolderScope::DataFolderScope() : previous_(qgetenv("APPDATA")) {
    qputenv("APPDATA", appData_.path().toUtf8());
    EXPECT_TRUE(QDir().mkpath(datafolder::path()));
}

DataFolderScope::~DataFolderScope() {
    qputenv("APPDATA", previous_);
}

QByteArray ansi(const QString& text) {
    return cp949::encode(text).value();
}

} // namespace areatest
