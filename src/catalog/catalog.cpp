#include "catalog/catalog.h"

#include "catalog/connection.h"
#include "catalog/database_error.h"

#include <QFileInfo>

namespace catalog {

Catalog::Catalog(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

std::optional<Catalog> Catalog::open(const QString& path) {
    // A read-only open never creates the file; checking first also keeps SQLite from
    // being handed a folder or a device.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    try {
        Catalog db(std::make_shared<Connection>(path, Connection::Mode::ReadOnly));
        // A foreign or damaged file fails here, on its first read.
        const Recordset tables =
            db.run({QStringLiteral("SELECT count(*) AS n FROM sqlite_master "
                                   "WHERE type = 'table' AND lower(name) IN ('sugang', 'log')"),
                    {}});
        if (tables.text(u"n") != QStringLiteral("2"))
            return std::nullopt;
        return db;
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

Recordset Catalog::run(const Query& query) const {
    return Recordset(prepare(query));
}

std::unique_ptr<Statement> Catalog::prepare(const Query& query) const {
    if (!connection_)
        throw DatabaseError("catalog is closed");
    return std::make_unique<Statement>(connection_, query);
}

qint64 Catalog::count(const Query& query) const {
    if (!connection_)
        throw DatabaseError("catalog is closed");
    Statement counter(
        connection_,
        {QStringLiteral("SELECT count(*) FROM (") + query.sql + QStringLiteral(")"), query.params});
    counter.step();
    return counter.value(0).value_or(QStringLiteral("0")).toLongLong();
}

void Catalog::close() {
    connection_.reset();
}

} // namespace catalog
