#include "app/ui/frmDemo.h"

#include "app/ui/window_registry.h"
#include "app/window_title.h"
#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "catalog/database_error.h"
#include "catalog/ui/logger.h"
#include "search/ui/sugangareadirect.h"

// A catalog that cannot be read leaves the caption as it was, without a message: the
// title is only a label of what is installed.
void frmDemo::titlereloader() {
    if (!catalog::isCatalogPresent())
        return;
    catalogPath = catalog::catalogPath();
    try {
        std::optional<catalog::Catalog> db = catalog::Catalog::open(catalogPath);
        if (!db)
            return;
        lastQuery = catalog::logQuery();
        catalog::Recordset log = db->run(lastQuery);
        if (log.isEmpty())
            return;
        log.moveLast();
        const std::optional<windowtitle::CatalogTitle> title =
            windowtitle::fromLoadRecord(log.text(u"log"));
        if (!title)
            return;
        catalogYear = title->catalogYear;
        catalogTerm = title->catalogTerm;
        setWindowTitle(title->caption);
    } catch (const catalog::DatabaseError&) {
        return;
    }
}

void frmDemo::showCatalogStatus() {
    windows().fresh<logger>().exec();
}

void frmDemo::ButtonPlus10_Click() {
    sugangareadirect::open(*this);
}
