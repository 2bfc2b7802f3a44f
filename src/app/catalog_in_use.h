#pragma once

#include "catalog/catalog_stamp.h"

#include <QString>
#include <optional>

namespace app {

// The installed catalog the window works with: its path (empty before one was found),
// CatalogYear and CatalogTerm (the TermCode as text). Start-up, the searches, the checks
// against the catalog and the title read and set it.
struct CatalogInUse {
    QString path;
    QString year;
    QString term;

    // CatalogYear and CatalogTerm from a catalog's stamp (nothing without one).
    void apply(const std::optional<catalog::CatalogStamp>& stamp) {
        if (!stamp)
            return;
        year = stamp->year;
        term = stamp->termCode();
    }
};

} // namespace app
