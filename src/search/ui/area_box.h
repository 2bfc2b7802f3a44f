#pragma once

#include <QString>

class QComboBox;

namespace settings {
struct FavouriteAreas;
} // namespace settings

namespace search {

// Refills the main window's area box: the fixed areas of the track the caption names and
// the favourite areas of the settings file, with the box's design text shown. A caption
// without a track leaves the box without entries.
void fillAreaBox(QComboBox& box, const QString& caption);

// Puts new favourite areas into the slots at the end of the area box, in place. Only a box
// that holds the track's list has the slots; false (and nothing changed) otherwise.
bool replaceFavouriteAreas(QComboBox& box, const QString& caption,
                           const settings::FavouriteAreas& favourites);

} // namespace search
