#pragma once

#include "common/course_list_row.h"
#include "support/data_folder_scope.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace documentstest {

constexpr qint32 Stamp20141 = 20141;

// A timetable-list row with the cells the reconciliation reads.
CourseListRow listRow(const QString& number, const QString& name, const QString& prof,
                      const QString& time, const QString& rooms, const QString& remark,
                      qint32 stamp = Stamp20141, qint32 colour = 0x00FF8000);

// A course of the catalog, by the fields the reconciliation compares. A null QString is
// stored as Null.
struct CatalogEntry {
    QString num;
    QString prof;
    QString fulltime;
    QString wheredong;
    QString bigo;
};

// Writes a catalog at the path with these courses and load records (the last names the
// installed catalog).
void writeCatalog(const QString& path, const QList<CatalogEntry>& courses,
                  const QStringList& logTexts = {QStringLiteral("2014 1학기 - 비공학계열")});

// A catalog whose `sugang` table has no professor field: it opens, but a lookup fails.
void writeCatalogWithoutProf(const QString& path);

QByteArray readBytes(const QString& path);

using testsupport::DataFolderScope;

} // namespace documentstest
