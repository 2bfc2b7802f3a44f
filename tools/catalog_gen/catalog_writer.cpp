#include "catalog_writer.h"

#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "catalog/course_coding.h"
#include "catalog/database_error.h"
#include "catalog/statement.h"

#include <QFile>
#include <filesystem>
#include <memory>
#include <system_error>

void writeCatalog(const QString& path, const std::vector<CourseRecord>& sourceRows,
                  const std::vector<LoadRecord>& loads) {
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    {
        auto db = std::make_shared<catalog::Connection>(part, catalog::Connection::Mode::Create);
        // The file is renamed into place only when complete, so it needs no journal.
        db->execute(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF"));
        catalog::createCatalogTables(*db);
        db->execute(QStringLiteral("BEGIN"));
        const QString insertRow = QStringLiteral("INSERT INTO sugang VALUES (?") +
                                  QStringLiteral(", ?").repeated(CourseRecord::FieldCount - 1) +
                                  QStringLiteral(")");
        catalog::Statement insertCourse(db, {insertRow, QStringList(CourseRecord::FieldCount)});
        for (const CourseRecord& source : sourceRows) {
            const CourseRecord row = catalog::storedCourse(source);
            QStringList values;
            for (int i = 0; i < CourseRecord::FieldCount; ++i)
                values << row.field(i);
            insertCourse.bind(values);
            insertCourse.step();
        }
        catalog::Statement insertLoad(
            db, {QStringLiteral("INSERT INTO log VALUES (?, ?)"), {QString(), QString()}});
        for (const LoadRecord& load : loads) {
            insertLoad.bind({load.log, load.logtime});
            insertLoad.step();
        }
        // Every course search ends in " order by num"; with this index the first rows come
        // back without sorting the whole table first.
        db->execute(QStringLiteral("CREATE INDEX sugang_num ON sugang (Num)"));
        db->execute(QStringLiteral("COMMIT"));
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(part.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error)
        throw catalog::DatabaseError("cannot rename " + part.toStdString() + ": " +
                                     error.message());
}
