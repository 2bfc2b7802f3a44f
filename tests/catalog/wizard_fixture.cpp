#include "wizard_fixture.h"

#include "common/data_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace wizardtest {

DataFolder::DataFolder() {
    qputenv("APPDATA", appData_.path().toUtf8());
    EXPECT_TRUE(datafolder::ensure());
    for (const catalog::Track track : catalog::AllTracks)
        EXPECT_TRUE(QFile::exists(packaged(track)))
            << "not built: " << packaged(track).toStdString();
}

QString DataFolder::file(const QString& name) const {
    return datafolder::file(name);
}

QString DataFolder::packaged(catalog::Track track) const {
    return file(catalog::trackCatalogName(track));
}

QStringList DataFolder::files() const {
    return QDir(datafolder::path()).entryList(QDir::Files, QDir::Name);
}

QString loadRecord(catalog::Track track) {
    return QStringLiteral("2014 1학기 일반교양 - 교양필수 (모랜) - ") + catalog::trackWord(track);
}

} // namespace wizardtest
