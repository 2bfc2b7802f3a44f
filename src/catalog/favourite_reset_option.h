#pragma once

#include "catalog/catalog_stamp.h"
#include "catalog/track_catalog.h"

#include <QString>
#include <optional>

namespace catalog {

// How the catalog wizard offers to drop the favourites with the install: its caption,
// whether it is ticked, and whether the student may change it.
struct FavouriteResetOption {
    QString caption;
    bool ticked = false;
    // nullopt: the box keeps the enabled state it has.
    std::optional<bool> enabled;

    bool operator==(const FavouriteResetOption&) const = default;
};

// Without favourites there is nothing to drop. With favourites, an installed catalog of
// another semester than the one to be installed (or no catalog at all) always drops them; a
// catalog of the same semester leaves the choice to the student. The semester to be
// installed is a year and a term name as the wizard's boxes show them.
FavouriteResetOption favouriteResetOption(bool favouritesPresent,
                                          const std::optional<CatalogStamp>& installed,
                                          const QString& yearBox, const QString& termBox);

// The stamp of the installed catalog; nullopt when there is no catalog, no load record,
// or the file cannot be read.
std::optional<CatalogStamp> installedCatalogStamp();

// The semester of the packaged catalog the wizard would install: that of the track's own
// load record; with no track chosen yet, the semester the packaged catalogs share. nullopt
// when none can be read or they do not agree.
std::optional<CatalogStamp> packagedCatalogStamp(std::optional<Track> track);

} // namespace catalog
