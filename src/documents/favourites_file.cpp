/*
 * Locates the favourites file in the data folder and saves the favourites list there, turning a
 * failed save into a file-error message.
 */
#include "documents/favourites_file.h"

#include "common/course_list_file.h"
#include "common/data_folder.h"
#include "documents/document_texts.h"

namespace documents {

QString favouritesFilePath() {
    return datafolder::file(QStringLiteral("Tavelor.fav"));
}

std::optional<platform::Message> saveFavouritesFile(const QList<CourseListRow>& rows,
                                                    const QString& path) {
    // An empty list writes nothing and reports no error, so an existing file is left as it is.
    if (rows.isEmpty())
        return std::nullopt;
    QString error;
    if (courselistfile::save(path, rows, &error))
        return std::nullopt;
    return platform::Message{error, documenttexts::FileErrorTitle};
}

} // namespace documents
