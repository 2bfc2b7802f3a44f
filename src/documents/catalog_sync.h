#pragma once

#include "catalog/catalog_file.h"
#include "catalog/catalog_stamp.h"
#include "common/course_list_file.h"
#include "common/course_list_row.h"
#include "platform/message.h"

#include <QList>
#include <QString>
#include <optional>

namespace documents {

struct SyncOutcome {
    // The installed catalog's semester, once it was read (CatalogYear and CatalogTerm).
    std::optional<catalog::CatalogStamp> catalogStamp;
    // The rows were updated, shortened or cleared.
    bool changed = false;
};

// The installed catalog's SemesterStamp: the year followed by the TermCode, read as a
// number; 0 when it does not begin with a digit.
qint64 semesterStampOf(const catalog::CatalogStamp& stamp);

// Checks a timetable just loaded against the installed catalog, when the list's stamp (row
// 1) is the catalog's semester: one report of vanished courses and changed professors,
// times, rooms and remarks, and on OK the rows are brought in line. Without a catalog, for
// another semester or a list saved without a stamp, the rows stay as they are and nothing is
// shown. Every message, the question included, goes to `tell` (the window passes
// platform::show); nothing is thrown. Each row's memo stays with its row.
SyncOutcome syncTimetableWithCatalog(QList<courselistfile::MemoRow>& rows,
                                     const platform::MessageSink& tell,
                                     const QString& catalogFile = catalog::catalogPath());

// The same for the favourites; favourites of another semester may be cleared instead, which
// also deletes the favourites file. A list the update leaves empty deletes the file too, so
// the old favourites do not come back at the next start.
SyncOutcome syncFavouritesWithCatalog(QList<CourseListRow>& rows, const platform::MessageSink& tell,
                                      const QString& favouritesFile,
                                      const QString& catalogFile = catalog::catalogPath());

} // namespace documents
