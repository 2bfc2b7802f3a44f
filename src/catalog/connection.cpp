#include "catalog/connection.h"

#include "catalog/database_error.h"
#include "catalog/jet_dialect.h"

#include <sqlite3.h>

namespace catalog {

namespace {

// The engine's memory statistics take one process-wide lock around every allocation, so a
// search's rows and the count of them, read on two threads, would queue for each page they
// load. Nothing here reads the statistics. They can only be turned off before the engine
// starts, which the first connection does.
void configureEngine() {
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    Q_UNUSED(configured);
}

} // namespace

Connection::Connection(const QString& path, Mode mode) {
    configureEngine();
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::ReadWrite)
        flags = SQLITE_OPEN_READWRITE;
    else if (mode == Mode::Create)
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // A connection serves one thread, so the engine's own lock around every call (every
    // field read of a search's rows) is left out.
    flags |= SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? lastError() : std::string(sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(message);
    }
    sqlite3_extended_result_codes(db_, 1);
    if (jet::registerDialect(db_) != SQLITE_OK) {
        const std::string message = lastError();
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(message);
    }
}

Connection::~Connection() {
    // close_v2 waits for statements still open elsewhere instead of failing.
    sqlite3_close_v2(db_);
}

void Connection::execute(const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, jet::toSqlite(sql).toUtf8().constData(), nullptr, nullptr, &error) !=
        SQLITE_OK) {
        const std::string message = error ? error : lastError();
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

std::string Connection::lastError() const {
    return sqlite3_errmsg(db_);
}

} // namespace catalog
