#pragma once

#include "catalog/track_catalog.h"
#include "common/settings_files.h"

#include <QString>
#include <QStringList>

namespace search {

// The area box of the main window: a fixed list of areas per track, then the three
// favourite areas. An entry between "::" marks stands for a group of areas.

inline const QString AreaBoxDesignText = QStringLiteral("검색어 입력 / 영역 선택");

// The fixed list of a track: 36 entries, 37 for the architecture track.
QStringList fixedAreaList(catalog::Track track);

// What the area box lists under a main window caption: the fixed list of each track the
// caption names (it names one at most) followed each time by the favourite areas. A
// caption without a track gives no entries at all.
QStringList areaBoxEntries(const QString& caption, const settings::FavouriteAreas& favourites);

// Whether the caption names a track: only then does the area box have favourite-area slots.
bool hasFavouriteSlots(const QString& caption);

// The index of the first favourite area in the box under that caption.
int favouriteBaseIndex(const QString& caption);

} // namespace search
