/*
 * Locates the catalog in the data folder and judges presence by a full read-only open.
 */
#include "catalog/catalog_file.h"

#include "catalog/catalog.h"
#include "common/data_folder.h"

namespace catalog {

QString catalogPath() {
    return datafolder::file(QStringLiteral("Tavelor.mdb"));
}

bool isCatalogPresent(const QString& path) {
    return Catalog::open(path).has_value();
}

} // namespace catalog
