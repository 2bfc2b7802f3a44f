/*
 * Builds catalog files for the catalog tests: course rows with blank fields, a fresh catalog
 * filled with given rows and load records, and raw bytes written over a path.
 */
#include "catalog_fixture.h"

#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "support/catalog_rows.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace catalogtest {

// Every field starts as a single space so only the given values and the fixed 3 in nouse1 stand
// out; the area goes to nouse3 and the cells to nouse4.
CourseRecord course(const QString& num, const QString& name, const QString& area,
                    const QString& cells) {
    CourseRecord row;
    for (int i = 0; i < CourseRecord::FieldCount; ++i)
        row.field(i) = QStringLiteral(" ");
    row.Num = num;
    row.Name = name;
    row.nouse3 = area;
    row.nouse4 = cells;
    row.nouse1 = QStringLiteral("3");
    return row;
}

void writeCatalogFile(const QString& path, const std::vector<CourseRecord>& courses,
                      const QStringList& logTexts) {
    // writeEmptyCatalog supplies both tables before the read-write connection fills them, so an
    // empty course list still yields a file that opens as a catalog.
    catalog::writeEmptyCatalog(path);
    auto db = std::make_shared<catalog::Connection>(path, catalog::Connection::Mode::ReadWrite);
    testsupport::insertCourses(db, courses);
    testsupport::insertLoadRecords(db, logTexts);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE only returns from this void helper on failure, so the calling test keeps
    // running; WriteOnly truncates any old content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace catalogtest
