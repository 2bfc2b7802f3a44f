/*
 * Times one query read straight through SQLite. It opens the file read-only, registers the catalog
 * dialect's functions and prepares the translated SQL. It binds each parameter as text in order,
 * then steps every row, adding up the bytes of each non-null column's text. The clock runs from
 * before the open to after the close.
 */
#include "window/raw_read.h"

#include "catalog/jet_dialect.h"

#include <QElapsedTimer>
#include <sqlite3.h>

namespace bench {

RawRead rawRead(const QString& path, const catalog::Query& query) {
    RawRead read;
    QElapsedTimer clock;
    clock.start();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // After a failed open, the returned read keeps 0 ms, 0 rows and 0 bytes.
        sqlite3_close(db);
        return read;
    }
    // The catalog's queries call the dialect's functions (its own like()).
    catalog::jet::registerDialect(db);
    const QByteArray sql = catalog::jet::toSqlite(query.sql).toUtf8();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr);
    for (int i = 0; i < query.params.size(); ++i) {
        const QByteArray value = query.params.at(i).toUtf8();
        // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy the
        // value, since `value` ends with this iteration.
        sqlite3_bind_text(statement, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    const int columns = sqlite3_column_count(statement);
    qint64 bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_text(statement, c))
                bytes += sqlite3_column_bytes(statement, c);
        }
        ++read.rows;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    read.ms = double(clock.nsecsElapsed()) / 1e6;
    read.bytes = bytes;
    return read;
}

} // namespace bench
