#pragma once

#include <QString>

struct sqlite3;

// The catalog's queries are written in the Jet dialect. These functions let SQLite run
// them as written: LIKE with Jet wildcards and left().
namespace catalog::jet {

// Registers like() and the functions the queries call on a connection; returns the
// SQLite result code.
int registerDialect(sqlite3* db);

// SQLite reads "left(" as the start of a join, so calls of left() are renamed to the
// registered function. Text inside quotes and brackets is left alone.
QString toSqlite(const QString& jetSql);

} // namespace catalog::jet
