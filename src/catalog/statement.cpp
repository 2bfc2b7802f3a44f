/*
 * Prepares one query on a shared connection after translating it from the Jet dialect, binds its
 * values as text, and gives the rows' values by index or by case-folded name. The shared_ptr keeps
 * the connection open for as long as the statement lives. Every engine error becomes a
 * DatabaseError carrying the connection's message.
 */
#include "catalog/statement.h"

#include "catalog/connection.h"
#include "catalog/database_error.h"
#include "catalog/jet_dialect.h"

#include <sqlite3.h>

namespace catalog {

Statement::Statement(std::shared_ptr<Connection> connection, const Query& query)
    : connection_(std::move(connection)) {
    // The renamed left() call only prepares on a connection where the dialect functions are
    // registered.
    const QByteArray sql = jet::toSqlite(query.sql).toUtf8();
    if (sqlite3_prepare_v2(connection_->handle(), sql.constData(), int(sql.size()), &stmt_,
                           nullptr) != SQLITE_OK)
        throw DatabaseError(connection_->lastError());
    // SQL that is empty or only a comment prepares without error but yields no statement.
    if (!stmt_)
        throw DatabaseError("empty statement");
    try {
        bind(query.params);
    } catch (...) {
        sqlite3_finalize(stmt_);
        throw;
    }
    const int count = sqlite3_column_count(stmt_);
    for (int i = 0; i < count; ++i) {
        // Names are folded once here, so fieldIndex only has to fold the name it is asked for.
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt_, i)).toCaseFolded();
        // With several fields of one name, the first one answers, as SELECT * lists them.
        if (!fields_.contains(name))
            fields_.insert(name, i);
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other code, such as SQLITE_BUSY or a damaged file, throws.
    throw DatabaseError(connection_->lastError());
}

void Statement::reset() {
    sqlite3_reset(stmt_);
}

void Statement::bind(const QStringList& params) {
    // SQLite will not bind to a statement in the middle of a run, so it is reset first. Two "?"
    // with one value throws.
    sqlite3_reset(stmt_);
    if (sqlite3_bind_parameter_count(stmt_) != params.size())
        throw DatabaseError("query values do not match its placeholders");
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray value = params[i].toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the bytes, because the QByteArray ends with this pass
        // of the loop.
        if (sqlite3_bind_text(stmt_, i + 1, value.constData(), int(value.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            throw DatabaseError(connection_->lastError());
    }
}

int Statement::fieldCount() const {
    return sqlite3_column_count(stmt_);
}

int Statement::fieldIndex(QStringView name) const {
    return fields_.value(name.toString().toCaseFolded(), -1);
}

std::optional<QString> Statement::value(int field) const {
    if (const std::optional<QByteArrayView> text = utf8(field))
        return QString::fromUtf8(*text);
    return std::nullopt;
}

std::optional<QByteArrayView> Statement::utf8(int field) const {
    // Null, and only Null, has no text.
    const auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, field));
    if (!text)
        return std::nullopt;
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, field));
}

} // namespace catalog
