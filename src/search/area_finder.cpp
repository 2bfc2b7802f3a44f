/*
 * Helpers of the area finder: a case-sensitive substring search over the area list, and a lookup
 * and a store for the three favourite slots, which follow the fixed list.
 */
#include "search/area_finder.h"

#include "search/area_box_list.h"

namespace search {

std::optional<int> firstAreaContaining(const QStringList& areas, const QString& text) {
    for (int i = 0; i < areas.size(); ++i) {
        if (areas.at(i).contains(text, Qt::CaseSensitive))
            return i;
    }
    return std::nullopt;
}

std::optional<int> firstFreeFavouriteSlot(const QStringList& areaBox, const QString& caption) {
    const int base = favouriteBaseIndex(caption);
    for (int slot = 1; slot <= 3; ++slot) {
        // Slot k is at base + k - 1: under an architecture caption, slot 2 is at index 38.
        const int index = base + slot - 1;
        // The bound check makes a slot past the end of a short box count as not free instead of
        // reading out of range.
        if (index < areaBox.size() &&
            areaBox.at(index) == settings::FavouriteAreas::freeMarker(slot))
            return slot;
    }
    return std::nullopt;
}

// Needs slot 1 to 3. The file is read again right before writing, so only this slot changes.
bool storeFavouriteArea(int slot, const QString& area, QString* error, const QString& file) {
    settings::FavouriteAreas values = settings::FavouriteAreasFile::read(file).values;
    values.areas.at(slot - 1) = area;
    return settings::FavouriteAreasFile::write(values, error, file);
}

} // namespace search
