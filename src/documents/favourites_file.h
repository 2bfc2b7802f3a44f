#pragma once

#include "common/course_list_row.h"
#include "platform/message.h"

#include <QList>
#include <QString>
#include <optional>

namespace documents {

// `Tavelor.fav` in the data folder: the favourites between two runs of the program.
QString favouritesFilePath();

// The favourites as the window leaves them when it closes. An empty list writes nothing
// (the commands that empty the list delete the file themselves). A failed write keeps the
// old file and comes back as the message that says why; nullopt once written.
std::optional<platform::Message> saveFavouritesFile(const QList<CourseListRow>& rows,
                                                    const QString& path = favouritesFilePath());

} // namespace documents
