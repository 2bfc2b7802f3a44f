/*
 * Implements the wizard test fixture. DataFolder points APPDATA at a temporary directory, so that
 * datafolder::ensure builds the program's data folder there. The catalog helpers read the sugang
 * and log tables as text lines. expectInstalledCopyOf reads the packaged and the installed catalog
 * the same way and expects equal courses and records, except that the last record's time must be
 * the install time.
 */
#include "wizard_fixture.h"

#include "catalog/catalog.h"
#include "common/data_folder.h"
#include "common/local_date_text.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace wizardtest {

DataFolder::DataFolder() {
    // Set before datafolder::ensure so the folder is built inside the temporary directory; the
    // variable is not restored afterwards.
    qputenv("APPDATA", appData_.path().toUtf8());
    EXPECT_TRUE(datafolder::ensure());
    // Each packaged catalog must exist after ensure; the message names the file that is absent.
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

namespace {

// logs and logtimes hold the log table's two columns in row order, so index i of each belongs to
// the same record.
struct CatalogContent {
    QStringList courses; // every field of every row, a row a line
    QStringList logs;
    QStringList logtimes;
};

CatalogContent contentOf(const QString& path) {
    CatalogContent content;
    const std::optional<catalog::Catalog> db = catalog::Catalog::open(path);
    EXPECT_TRUE(db.has_value()) << path.toStdString();
    // On a failed open the content stays empty, and the caller's comparisons fail against it.
    if (!db)
        return content;
    // Each sugang row is read as its first 20 columns, with a Null written as <Null> so it differs
    // from empty text.
    constexpr int CourseFields = 20;
    for (catalog::Recordset rows = db->run({QStringLiteral("SELECT * FROM sugang"), {}});
         !rows.eof(); rows.moveNext()) {
        QStringList fields;
        for (int i = 0; i < CourseFields; ++i)
            fields << rows.value(i).value_or(QStringLiteral("<Null>"));
        content.courses << fields.join(u'|');
    }
    for (catalog::Recordset rows = db->run({QStringLiteral("SELECT * FROM log"), {}}); !rows.eof();
         rows.moveNext()) {
        content.logs << rows.text(u"log");
        content.logtimes << rows.text(u"logtime");
    }
    return content;
}

} // namespace

void expectInstalledCopyOf(const QString& packaged, const QDateTime& installedAt) {
    const CatalogContent original = contentOf(packaged);
    const CatalogContent installed = contentOf(catalog::catalogPath());
    // Without a load record, last() below would have nothing to replace, so the test stops here.
    ASSERT_FALSE(original.logs.isEmpty());
    EXPECT_FALSE(original.courses.isEmpty());
    EXPECT_EQ(installed.courses, original.courses);
    EXPECT_EQ(installed.logs, original.logs);
    QStringList times = original.logtimes;
    // Only the last record's time is expected to differ: it must read as localDateText of the
    // install moment.
    times.last() = localDateText(installedAt);
    EXPECT_EQ(installed.logtimes, times);
}

QString loadRecord(catalog::Track track) {
    return QStringLiteral("2014 1학기 일반교양 - 교양필수 (모랜) - ") + catalog::trackWord(track);
}

} // namespace wizardtest
