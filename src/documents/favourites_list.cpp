#include "documents/favourites_list.h"

#include "common/course_list_file.h"

namespace documents {

QStringList FavouritesList::numbers() const {
    QStringList numbers;
    numbers.reserve(m_rows.size());
    for (const CourseListRow& row : m_rows)
        numbers << row.cells.at(0);
    return numbers;
}

bool FavouritesList::load(const QString& path, QString* error) {
    std::optional<QList<CourseListRow>> loaded = courselistfile::load(path, error);
    if (!loaded)
        return false;
    m_rows = std::move(*loaded);
    return true;
}

std::optional<platform::Message> FavouritesList::save(const QString& path) const {
    return saveFavouritesFile(m_rows, path);
}

SyncOutcome FavouritesList::reconcile(const platform::MessageSink& tell, const QString& path,
                                      const QString& catalogFile) {
    return syncFavouritesWithCatalog(m_rows, tell, path, catalogFile);
}

} // namespace documents
