/*
 * Removes the favourites file, and only when that fails overwrites it with an empty list through
 * the course list writer.
 */
#include "favourites/forget_favourites_file.h"

#include "common/course_list_file.h"

#include <QFile>
#include <QFileInfo>

namespace favourites {

bool forgetFavouritesFile(const QString& path, QString* error) {
    if (!QFileInfo::exists(path) || QFile::remove(path))
        return true;
    return courselistfile::save(path, {}, error);
}

} // namespace favourites
