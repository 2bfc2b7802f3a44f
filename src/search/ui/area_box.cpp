/*
 * Fills the area combo box from the track's fixed areas and the saved favourites, and rewrites the
 * favourite slots in place when the favourites change.
 */
#include "search/ui/area_box.h"

#include "common/settings_files.h"
#include "search/area_box_list.h"

#include <QComboBox>

namespace search {

void fillAreaBox(QComboBox& box, const QString& caption) {
    box.clear();
    // The favourites are read from the settings file anew on every fill.
    box.addItems(areaBoxEntries(caption, settings::FavouriteAreasFile::read().values));
    // Adding entries makes the first one current; the box shows its own text instead.
    box.setCurrentIndex(-1);
    box.setEditText(AreaBoxDesignText);
}

bool replaceFavouriteAreas(QComboBox& box, const QString& caption,
                           const settings::FavouriteAreas& favourites) {
    const int base = favouriteBaseIndex(caption);
    const int count = int(favourites.areas.size());
    // Refused when the caption has no favourite slots, or when the box holds fewer than base +
    // count entries; for example, base 10 with 3 favourites needs at least 13 entries.
    if (!hasFavouriteSlots(caption) || box.count() < base + count)
        return false;
    for (int slot = 0; slot < count; ++slot)
        box.setItemText(base + slot, favourites.areas.at(size_t(slot)));
    return true;
}

} // namespace search
