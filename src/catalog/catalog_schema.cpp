/*
 * Creates, rebuilds and empties catalog databases. createCatalogTables makes sugang with one TEXT
 * column per CourseRecord::FieldNames entry, plus the two-column log. writeEmptyCatalog applies it
 * to a fresh temporary file and renames that over the path. createEmptyCatalog and emptyCatalog
 * wrap these for the window and turn a DatabaseError into a false result.
 */
#include "catalog/catalog_schema.h"

#include "catalog/connection.h"
#include "catalog/database_error.h"
#include "common/course_record.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace catalog {

void createCatalogTables(Connection& db) {
    QStringList fields;
    for (const char* name : CourseRecord::FieldNames)
        fields << QString::fromLatin1(name) + QStringLiteral(" TEXT");
    db.execute(QStringLiteral("CREATE TABLE sugang (") + fields.join(QStringLiteral(", ")) +
               QStringLiteral(")"));
    db.execute(QStringLiteral("CREATE TABLE log (log TEXT, logtime TEXT)"));
}

void writeEmptyCatalog(const QString& path) {
    // Built beside the target and renamed over it, so a failure leaves the old file.
    QTemporaryFile scratch(QFileInfo(path).absolutePath() + QStringLiteral("/catalog-XXXXXX.tmp"));
    if (!scratch.open())
        throw DatabaseError("cannot write in the catalog's folder");
    // Closed so SQLite can open it by name; SQLite treats the zero-length file as a new, empty
    // database.
    scratch.close();
    {
        Connection db(scratch.fileName(), Connection::Mode::ReadWrite);
        createCatalogTables(db);
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(scratch.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error)
        throw DatabaseError(error.message());
    // The file now lives at the path, so the temporary object must not try to remove it.
    scratch.setAutoRemove(false);
}

CatalogCreation createEmptyCatalog(const QString& path) {
    try {
        writeEmptyCatalog(path);
    } catch (const DatabaseError&) {
        return {false,
                {QStringLiteral("Tavelor 수강편람 파일을 생성할 수 없습니다."),
                 QStringLiteral("파일 오류"), platform::MsgIcon::Exclamation}};
    }
    return {true,
            {QStringLiteral("Tavelor 수강편람 파일이 새로이 생성되었습니다."),
             QStringLiteral("생성 완료"), platform::MsgIcon::Information}};
}

bool emptyCatalog(QString& lastQuery, const QString& path) {
    // A missing file returns false without opening anything, so no file is created.
    if (!QFileInfo(path).isFile())
        return false;
    try {
        Connection db(path, Connection::Mode::ReadWrite);
        for (const QString& statement :
             {QStringLiteral("DROP TABLE log"), QStringLiteral("DROP TABLE sugang")}) {
            lastQuery = statement;
            db.execute(statement);
        }
    } catch (const DatabaseError&) {
        return false;
    }
    return true;
}

} // namespace catalog
