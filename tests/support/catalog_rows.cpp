/*
 * Writes test rows straight into the catalog's sugang and log tables, stepping one INSERT
 * statement per row.
 */
#include "catalog_rows.h"

#include "catalog/connection.h"
#include "catalog/statement.h"

namespace testsupport {

void insertCourses(const std::shared_ptr<catalog::Connection>& db,
                   const std::vector<CourseRecord>& courses) {
    for (const CourseRecord& row : courses) {
        QStringList marks;
        QStringList values;
        // Builds the VALUES list in table column order: fields a, null, c give "VALUES (?, NULL,
        // ?)" bound to a and c, so fewer values than FieldCount are bound when a field is null.
        for (int i = 0; i < CourseRecord::FieldCount; ++i) {
            // Null cannot be bound as text, so a null field is written as a literal NULL.
            if (row.field(i).isNull()) {
                marks << QStringLiteral("NULL");
            } else {
                marks << QStringLiteral("?");
                values << row.field(i);
            }
        }
        catalog::Statement(
            db,
            {QStringLiteral("INSERT INTO sugang VALUES (%1)").arg(marks.join(QStringLiteral(", "))),
             values})
            .step();
    }
}

void insertLoadRecords(const std::shared_ptr<catalog::Connection>& db,
                       const QStringList& logTexts) {
    for (const QString& log : logTexts) {
        catalog::Statement(db, {QStringLiteral("INSERT INTO log VALUES (?, ?)"),
                                {log, QStringLiteral("2014-03-06 오후 3:04:05")}})
            .step();
    }
}

} // namespace testsupport
