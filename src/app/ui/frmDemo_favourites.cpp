/*
 * Adds the course shown to the favourites and removes favourites, keeping the favourites model and
 * the Favourites list of SSTab1 in the same order. Rows in that list are 1-based, so row n is
 * model index n-1. The add and remove decisions come from the favourites helpers, and these
 * methods apply them to both sides. When the last favourite goes, the detail panel is emptied and
 * the favourites file is forgotten.
 */
#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/timetable_view.h"

#include "common/course_list_file.h"
#include "documents/favourites_file.h"
#include "favourites/favourite_add.h"
#include "favourites/favourite_messages.h"
#include "favourites/favourite_removal.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "preview/preview_colour.h"
#include "preview/preview_messages.h"
#include "preview/show_preview.h"
#include "timetable/add_course.h"
#include "timetable/add_messages.h"

#include <QLabel>

// The favourites list: keeping the course shown and dropping a favourite.

using preview::CourseList;

void frmDemo::ButtonPlus7_Click() {
    const int tab = SSTab1->tab();
    // The third field is true only when the search results or timetable tab is showing.
    const favourites::AddRequest request{
        timetableSession.selectedNumber(), timetableSession.selected(),
        tab == CourseListsView::SearchResultTab || tab == CourseListsView::TimetableTab,
        timetable::catalogSemesterStamp(catalog_.year, catalog_.term)};
    const favourites::AddDecision decision =
        favourites::addFavourite(request, favourites.numbers());
    if (decision.refusal) {
        platform::show(*decision.refusal);
        return;
    }
    // With neither a refusal nor a favourite, nothing is added and no message is shown.
    if (!decision.favourite)
        return;

    favourites.add(*decision.favourite);
    SSTab1->appendRows(CourseList::Favourites, {*decision.favourite});
}

void frmDemo::ButtonPlus8_Click() {
    // The result is a 1-based row of the Favourites list, or 0 when there is nothing to remove.
    const int removed = favourites::favouriteToRemove(favourites.numbers(),
                                                      SSTab1->selectedRow(CourseList::Favourites),
                                                      timetableSession.selectedNumber());
    if (removed == 0) {
        platform::show(timetable::messages::noCourseSelected());
        return;
    }
    // The row becomes a model index: row 3 removes index 2.
    favourites.removeAt(removed - 1);
    SSTab1->removeRow(CourseList::Favourites, removed);
    preview::clearPreview(*backbox);

    // If the list lost its selection with the removed row, another row is chosen from the removed
    // row and the new row count.
    int shown = SSTab1->selectedRow(CourseList::Favourites);
    if (shown == 0) {
        shown = favourites::rowShownAfterRemoval(removed, SSTab1->rowCount(CourseList::Favourites));
        SSTab1->selectRow(CourseList::Favourites, shown);
    }
    // A positive row shows that favourite in the detail panel and keeps the file.
    if (shown > 0) {
        showSelection(
            favourites::favouriteShownAfterRemoval(*SSTab1->row(CourseList::Favourites, shown)),
            CourseList::Favourites, shown);
        return;
    }

    // No row is left to show, so the panel is emptied and the favourites file is forgotten, with
    // any failure reported.
    emptyDetailPanel();
    QString error;
    if (!courselistfile::forget(documents::favouritesFilePath(), &error))
        platform::show(favourites::messages::fileNotUpdated(error));
}

void frmDemo::showFavourites(QList<CourseListRow> rows) {
    // The view is filled from the model, so both hold the same rows.
    favourites.setRows(std::move(rows));
    SSTab1->showRows(CourseList::Favourites, favourites.rows());
}
