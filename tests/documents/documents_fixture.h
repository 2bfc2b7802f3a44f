#pragma once

#include "common/course_list_row.h"
#include "support/data_folder_scope.h"
#include "support/file_bytes.h"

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

using testsupport::readBytes;

// Courses the tests keep in their lists.
inline const CourseListRow Algorithms =
    listRow(QStringLiteral("1001-01"), QStringLiteral("알고리즘"), QStringLiteral("김교수"),
            QStringLiteral("월1,2"), QStringLiteral("A101"), QStringLiteral(" "));
inline const CourseListRow Physics =
    listRow(QStringLiteral("2002-01"), QStringLiteral("물리학"), QStringLiteral("이교수"),
            QStringLiteral("화5-1.5"), QStringLiteral("B202"), QStringLiteral(" "));
inline const CourseListRow Chemistry =
    listRow(QStringLiteral("3003-02"), QStringLiteral("화학"), QStringLiteral("박교수"),
            QStringLiteral("목1,2"), QStringLiteral("C303"), QStringLiteral(" "));
inline const CourseListRow Biology =
    listRow(QStringLiteral("4004-01"), QStringLiteral("생물학"), QStringLiteral("최교수"),
            QStringLiteral("금3,4"), QStringLiteral("D404"), QStringLiteral(" "));

// The catalog's entry of Algorithms, taught by another professor now.
inline const CatalogEntry AlgorithmsNewProf{QStringLiteral("1001-01"), QStringLiteral("정교수"),
                                            QStringLiteral("월1,2"), QStringLiteral("A101"),
                                            QStringLiteral(" ")};

using testsupport::DataFolderScope;

} // namespace documentstest
