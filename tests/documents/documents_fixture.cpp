/*
 * Builds the course-list rows and catalog files that the document tests compare against each
 * other. Rows go through testsupport::courseListRow with fixed notes and a chosen stamp and
 * colour. Catalogs are either written from an empty schema with chosen courses and load records,
 * or made by hand with a course table of only two columns.
 */
#include "documents_fixture.h"

#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "common/course_record.h"
#include "support/catalog_rows.h"
#include "support/course_rows.h"

#include <memory>
#include <vector>

namespace documentstest {

CourseListRow listRow(const QString& number, const QString& name, const QString& prof,
                      const QString& time, const QString& rooms, const QString& remark,
                      qint32 stamp, qint32 colour) {
    // The data list puts the colour first and the semester stamp last, with 40 and 1101 fixed
    // between them.
    return testsupport::courseListRow({.number = number,
                                       .name = name,
                                       .professor = prof,
                                       .time = time,
                                       .rooms = rooms,
                                       .notes = {QStringLiteral("40"), QStringLiteral("38"),
                                                 QStringLiteral("0"), QStringLiteral("일반")},
                                       .remark = remark,
                                       .data = {colour, 40, 1101, stamp}});
}

void writeCatalog(const QString& path, const QList<CatalogEntry>& courses,
                  const QStringList& logTexts) {
    catalog::writeEmptyCatalog(path);
    auto db = std::make_shared<catalog::Connection>(path, catalog::Connection::Mode::ReadWrite);
    std::vector<CourseRecord> rows;
    for (const CatalogEntry& entry : courses) {
        CourseRecord row;
        // Every field starts as a single space, so entries differ only in the fields set below.
        for (int i = 0; i < CourseRecord::FieldCount; ++i)
            row.field(i) = QStringLiteral(" ");
        row.Num = entry.num;
        // All entries share one name; the tests' message texts show the list rows' names instead.
        row.Name = QStringLiteral("강의");
        row.prof = entry.prof;
        row.fulltime = entry.fulltime;
        row.wheredong = entry.wheredong;
        row.bigo = entry.bigo;
        rows.push_back(row);
    }
    // Courses and load records are written in one transaction and committed together.
    db->execute(QStringLiteral("BEGIN"));
    testsupport::insertCourses(db, rows);
    testsupport::insertLoadRecords(db, logTexts);
    db->execute(QStringLiteral("COMMIT"));
}

void writeCatalogWithoutProf(const QString& path) {
    // Create mode makes a fresh file whose course table has only Num and fulltime, so a query for
    // other columns fails, while the log still holds a record.
    catalog::Connection db(path, catalog::Connection::Mode::Create);
    db.execute(QStringLiteral("CREATE TABLE sugang (Num TEXT, fulltime TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE log (log TEXT, logtime TEXT)"));
    db.execute(QStringLiteral("INSERT INTO sugang VALUES ('1001-01', '월1,2')"));
    db.execute(QStringLiteral("INSERT INTO log VALUES ('2014 1학기 - 비공학계열', 'x')"));
}

} // namespace documentstest
