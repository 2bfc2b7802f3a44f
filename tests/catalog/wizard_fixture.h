#pragma once

#include "catalog/track_catalog.h"
#include "support/file_bytes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace wizardtest {

// A data folder of its own for one test, as the program finds it on a first start: the
// shipped settings files and the three packaged catalogs, no installed catalog.
class DataFolder {
public:
    DataFolder();
    QString file(const QString& name) const;
    QString packaged(catalog::Track track) const;
    // Every file in the folder, by name.
    QStringList files() const;

private:
    QTemporaryDir appData_;
};

using testsupport::readBytes;
using testsupport::writeBytes;

// A load record of the first semester of 2014 of a track, as the packaged catalogs hold.
QString loadRecord(catalog::Track track);

// Expects the installed catalog to hold the packaged catalog's courses and load records,
// the last record timed at the install.
void expectInstalledCopyOf(const QString& packaged, const QDateTime& installedAt);

} // namespace wizardtest
