#include "catalog_fixture.h"

#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "catalog/statement.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace catalogtest {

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
    catalog::writeEmptyCatalog(path);
    auto db = std::make_shared<catalog::Connection>(path, catalog::Connection::Mode::ReadWrite);
    for (const CourseRecord& row : courses) {
        QStringList marks;
        QStringList values;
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
    for (const QString& log : logTexts) {
        catalog::Statement(db, {QStringLiteral("INSERT INTO log VALUES (?, ?)"),
                                {log, QStringLiteral("2014-03-06 오후 3:04:05")}})
            .step();
    }
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace catalogtest
