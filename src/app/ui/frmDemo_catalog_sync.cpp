#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "documents/catalog_sync.h"
#include "documents/favourites_file.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"

// The timetable and the favourites checked against the installed catalog: a loaded timetable
// before its rows are replayed, the favourites once at start-up.

void frmDemo::ReplayTimetableList(QList<CourseListRow> rows, const QStringList& memos) {
    timetableSession.setReplaying(true);
    applyCatalogStamp(documents::syncTimetableWithCatalog(rows, platform::show).catalogStamp);
    replayTimetableRows(rows, memos);
    SSTab1->setTab(CourseListsView::TimetableTab);
    timetableSession.setReplaying(false);
}

void frmDemo::SyncFavouritesWithCatalog() {
    const documents::SyncOutcome outcome = favourites.reconcile(platform::show);
    applyCatalogStamp(outcome.catalogStamp);
    if (outcome.changed)
        showFavourites(favourites.rows());
}
