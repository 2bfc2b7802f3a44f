#pragma once

#include "common/course_list_row.h"
#include "documents/catalog_sync.h"
#include "documents/favourites_file.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace documents {

// The favourites: the rows of the favourites list in the order it shows them. They are read
// from the favourites file at start-up, checked once against the installed catalog, and
// saved when the window closes; the list on screen only shows them.
class FavouritesList {
public:
    const QList<CourseListRow>& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    // The course numbers, in list order.
    QStringList numbers() const;

    void setRows(QList<CourseListRow> rows) { m_rows = std::move(rows); }
    void add(const CourseListRow& row) { m_rows.append(row); }
    // Rows count from 0 here.
    void setRow(int index, const CourseListRow& row) { m_rows[index] = row; }
    void removeAt(int index) { m_rows.removeAt(index); }
    void clear() { m_rows.clear(); }

    // Replaces the rows with the file's; a file that cannot be read leaves them as they were
    // and says in `error` why, and where the file will be kept.
    bool load(const QString& path, QString* error);
    // Whether the file that load could not read may still be where it was: it is set aside
    // (see courselistfile::setAside) before the favourites are first written there or the
    // file is removed.
    bool fileUnread() const { return m_fileUnread; }
    // The favourites file as the window leaves it (see saveFavouritesFile). When the file
    // that could not be read cannot be set aside, nothing is written and the message says so.
    std::optional<platform::Message> save(const QString& path = favouritesFilePath());
    // Makes sure no favourite comes back from the file at the next start (see
    // courselistfile::forget), setting aside a file that could not be read instead of
    // removing it. False, with `error` set, when the file is still there.
    bool forgetFile(QString* error, const QString& path = favouritesFilePath());
    // The rows checked against the installed catalog (see syncFavouritesWithCatalog).
    SyncOutcome reconcile(const platform::MessageSink& tell,
                          const QString& path = favouritesFilePath(),
                          const QString& catalogFile = catalog::catalogPath());

private:
    QList<CourseListRow> m_rows;
    bool m_fileUnread = false;
};

} // namespace documents
