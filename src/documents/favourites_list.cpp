/*
 * Holds the favourite rows and ties them to the favourites file: load records whether the file
 * could be read, and save and forgetFile set an unreadable file aside before writing over it or
 * removing it, clearing that flag only once the file has been set aside.
 */
#include "documents/favourites_list.h"

#include "common/course_list_file.h"
#include "documents/document_texts.h"

#include <QDir>
#include <QFileInfo>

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
    // Set on each load, so a later successful load clears an earlier failure.
    m_fileUnread = !loaded;
    if (!loaded) {
        // The note on where the file will be kept is added only when a file exists at the path; a
        // missing file fails without it.
        if (error && QFileInfo(path).isFile())
            *error += QStringLiteral("\r\n\r\n") +
                      documenttexts::UnreadFavouritesKeptBeside.arg(
                          QDir::toNativeSeparators(courselistfile::damagedCopyPath(path)));
        return false;
    }
    m_rows = std::move(*loaded);
    return true;
}

std::optional<platform::Message> FavouritesList::save(const QString& path) {
    // Nothing is written for an empty list, so a file that could not be read stays as it is.
    if (m_rows.isEmpty())
        return std::nullopt;
    if (m_fileUnread) {
        QString error;
        // When the unread file cannot be set aside, nothing is written and the flag stays set, so
        // the next save tries to set it aside again.
        if (!courselistfile::setAside(path, &error))
            return platform::Message{error + QStringLiteral("\r\n") +
                                         documenttexts::UnreadFavouritesNotWrittenOver,
                                     documenttexts::FileErrorTitle};
        m_fileUnread = false;
    }
    return saveFavouritesFile(m_rows, path);
}

bool FavouritesList::forgetFile(QString* error, const QString& path) {
    if (!m_fileUnread)
        return courselistfile::forget(path, error);
    if (!courselistfile::setAside(path, error))
        return false;
    m_fileUnread = false;
    return true;
}

SyncOutcome FavouritesList::reconcile(const platform::MessageSink& tell, const QString& path,
                                      const QString& catalogFile) {
    return syncFavouritesWithCatalog(m_rows, tell, path, catalogFile);
}

} // namespace documents
