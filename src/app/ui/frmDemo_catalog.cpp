#include "app/ui/frmDemo.h"

#include "app/ui/window_registry.h"
#include "app/window_title.h"
#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "catalog/database_error.h"
#include "catalog/ui/logger.h"
#include "common/status_texts.h"
#include "search/ui/sugangareadirect.h"

#include <QTimer>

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

// The install replaces the catalog a running search reads, so the search ends first.
void frmDemo::mnuCatalogWizard_Click() {
    if (statusText() == statustexts::SearchingStatus)
        stopSearch();
    Timer9->start();
}

void frmDemo::Timer9_Timer() {
    if (!statustexts::isAtRest(statusText()))
        return;
    Timer9->stop();
    runCatalogWizard();
}

void frmDemo::ButtonPlus10_Click() {
    sugangareadirect::open(*this);
}
