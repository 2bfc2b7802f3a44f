#pragma once

#include "catalog/catalog.h"
#include "catalog/catalog_stamp.h"

#include <QString>
#include <optional>

namespace catalog {

// The installed catalog as one read sees it: where it is, whether it opens, and its last
// load record (the year, the semester and the track it was loaded for, and when). The
// window title, the start-up age check and every search take what they need from here.
struct InstalledCatalog {
    enum class Reading {
        Missing, // no catalog file, or a file that does not open as one
        Damaged, // the engine failed on the file or on its load records
        Read,    // open, with loadRecord set when `log` has a row
    };

    Reading reading = Reading::Missing;
    QString path;
    // Open when Read, and for a Damaged catalog whose load records failed.
    std::optional<Catalog> db;
    // The last `log` row in table order: its `log` and `logtime` texts.
    std::optional<QString> loadRecord;
    std::optional<QString> loadTime;

    bool isRead() const { return reading == Reading::Read; }
    // The year and semester of loadRecord; nullopt without one.
    std::optional<CatalogStamp> stamp() const;
};

// Opens the catalog at catalogPath() once and reads its last load record; never throws.
InstalledCatalog readInstalledCatalog();

} // namespace catalog
