#pragma once

#include "common/course_list_row.h"

#include <QList>
#include <QString>

namespace documents {

// `Tavelor.fav` in the data folder: the favourites between two runs of the program.
QString favouritesFilePath();

// The favourites as the window leaves them when it closes. An empty list writes nothing
// (the commands that empty the list delete the file themselves). A failed write keeps the
// old file and is told in a message; false then.
bool saveFavouritesFile(const QList<CourseListRow>& rows,
                        const QString& path = favouritesFilePath());

} // namespace documents
