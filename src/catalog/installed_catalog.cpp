/*
 * Builds the InstalledCatalog snapshot in one pass: it opens the catalog, reads the last `log`
 * row, and records the outcome as a Reading state instead of throwing.
 */
#include "catalog/installed_catalog.h"

#include "catalog/catalog_queries.h"
#include "catalog/database_error.h"

namespace catalog {

std::optional<CatalogStamp> InstalledCatalog::stamp() const {
    if (!loadRecord)
        return std::nullopt;
    return stampOfLoadRecord(*loadRecord);
}

InstalledCatalog readInstalledCatalog() {
    InstalledCatalog installed;
    const QString path = catalogPath();
    try {
        installed.db = Catalog::open(path);
        // Missing: path stays empty and reading keeps its default.
        if (!installed.db)
            return installed;
        installed.path = path;
        Recordset log = installed.db->run(logQuery());
        if (!log.isEmpty()) {
            // moveLast reads through the whole `log` result and stays on its last row in table
            // order.
            log.moveLast();
            installed.loadRecord = log.text(u"log");
            installed.loadTime = log.text(u"logtime");
        }
        installed.reading = InstalledCatalog::Reading::Read;
    } catch (const DatabaseError&) {
        // The path is set here too, because open() itself may have thrown before it was assigned.
        installed.path = path;
        installed.reading = InstalledCatalog::Reading::Damaged;
    }
    return installed;
}

} // namespace catalog
