#pragma once

#include <QString>

namespace favourites {

// Once the last favourite has gone, the favourites file goes too, so that the old favourites
// do not come back at the next start (closing writes no file for an empty list). A file that
// cannot be removed is replaced by an empty list. False, with `error` set when given, when
// neither worked; true when there was no file.
bool forgetFavouritesFile(const QString& path, QString* error = nullptr);

} // namespace favourites
