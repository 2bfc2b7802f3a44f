#include "app/ui/frmDemo.h"

#include "app/window_title.h"
#include "catalog/catalog_queries.h"
#include "catalog/installed_catalog.h"
#include "catalog/ui/logger.h"
#include "platform/ui/window_registry.h"
#include "search/after_search.h"
#include "search/ui/sugangareadirect.h"

// A catalog that cannot be read leaves the caption as it was, without a message: the
// title is only a label of what is installed.
void frmDemo::titlereloader() {
    const catalog::InstalledCatalog installed = catalog::readInstalledCatalog();
    using Reading = catalog::InstalledCatalog::Reading;
    if (installed.reading == Reading::Missing)
        return;
    catalog_.path = installed.path;
    if (!installed.db)
        return;
    searchSession.setLastQuery(catalog::logQuery());
    if (!installed.loadRecord)
        return;
    const std::optional<windowtitle::CatalogTitle> title =
        windowtitle::fromLoadRecord(*installed.loadRecord);
    if (!title)
        return;
    catalog_.year = title->catalogYear;
    catalog_.term = title->catalogTerm;
    setWindowTitle(title->caption);
}

void frmDemo::showCatalogStatus() {
    windows().fresh<logger>().exec();
}

// The install replaces the catalog a running search reads, so the search ends first.
void frmDemo::mnuCatalogWizard_Click() {
    searchSession.stop();
    Timer9->arm();
}

void frmDemo::Timer9_Timer() {
    runCatalogWizard();
}

void frmDemo::ButtonPlus10_Click() {
    sugangareadirect::open(m_windows);
}
