#pragma once

#include "catalog/catalog_file.h"
#include "platform/message.h"

#include <QString>

namespace catalog {

class Connection;

// Adds the catalog's two tables to a database: `sugang` with its twenty text fields in
// table order, `log` with `log` and `logtime`. Throws DatabaseError.
void createCatalogTables(Connection& db);

// Writes a catalog with both tables and no rows to the path, replacing what is there only
// once the new file is complete. Throws DatabaseError.
void writeEmptyCatalog(const QString& path);

struct CatalogCreation {
    bool made = false;
    // What the window then says: that it was made, or that it could not be.
    platform::Message message;
};

// The creation operation: a new empty catalog over the old one, and the message that says
// so. A failure leaves the old file and says that instead.
CatalogCreation createEmptyCatalog(const QString& path = catalogPath());

// The emptying operation: drops `log`, then `sugang`, recording each statement in
// lastQuery before it runs. Never creates a file. Returns false when the file is missing
// or a statement fails.
bool emptyCatalog(QString& lastQuery, const QString& path = catalogPath());

} // namespace catalog
