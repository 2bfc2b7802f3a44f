#pragma once

#include "common/settings_files.h"

#include <QString>
#include <QStringList>
#include <optional>

// The logic of the area finder: finding an area by part of its name and keeping it as one
// of the three favourite areas.
namespace search {

// The index of the first area that holds the text (exact characters); nullopt when none.
std::optional<int> firstAreaContaining(const QStringList& areas, const QString& text);

// The first favourite slot (1 to 3) that the area box shows as free, that is with its
// marker "영역선택 #k" at its place after the fixed list; nullopt when all are in use.
std::optional<int> firstFreeFavouriteSlot(const QStringList& areaBox, const QString& caption);

// Rewrites the favourite-areas file with `area` in slot 1 to 3 and every other value as
// it was read. On failure the file is left as it was and `error` (when given) says why.
bool storeFavouriteArea(int slot, const QString& area, QString* error = nullptr,
                        const QString& file = settings::FavouriteAreasFile::path());

} // namespace search
