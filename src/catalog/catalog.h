#pragma once

#include "catalog/catalog_file.h"
#include "catalog/query.h"
#include "catalog/recordset.h"

#include <memory>
#include <optional>

namespace catalog {

class Connection;

// An open catalog database, read-only. The readers' pattern:
//   auto db = Catalog::open();            // nullopt: missing (show the reader's message)
//   Recordset rs = db->run(logQuery());   // rs.isEmpty(), rs.text("log"), rs.moveNext()
//   rs.close(); db->close();              // or let both go out of scope
// A recordset keeps the database open by itself, so a search may hold just its recordset
// across event-loop turns and close it when the fill ends. Errors throw DatabaseError.
class Catalog {
public:
    // Opens the catalog at the path, read-only and never creating it; nullopt when the
    // file fails the presence test.
    static std::optional<Catalog> open(const QString& path = catalogPath());

    Recordset run(const Query& query) const;
    // The query prepared once, for a lookup made many times with new values (Statement::bind).
    std::unique_ptr<Statement> prepare(const Query& query) const;
    // The number of rows the query gives (the progress bar of a search fill).
    qint64 count(const Query& query) const;
    void close();

private:
    explicit Catalog(std::shared_ptr<Connection> connection);

    std::shared_ptr<Connection> connection_;
};

} // namespace catalog
