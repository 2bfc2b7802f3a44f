/*
 * Turns a row picked in one of the three course lists into what the window shows. Each pick goes
 * through preview::selectCourse, whose result writes repaired cells back into the list and fills
 * the detail panel and the session's selection and rooms. For search results and favourites it
 * also draws a preview of the meeting times on the timetable. The timetable list never previews:
 * it only resets the preview cursor and offers removal. passTimetableRows applies the same repairs
 * to a range of timetable rows without showing any of them.
 */
#include "app/ui/frmDemo.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/timetable_view.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "preview/preview_colour.h"
#include "preview/preview_messages.h"
#include "preview/show_preview.h"

#include <QLabel>

// Selecting a course in one of the lists: the detail panel, the panel's buttons and, for the
// search results and the favourites, the preview of the course's meeting times.

void frmDemo::grdThis_SelectionChange(int lRow, [[maybe_unused]] int lCol) {
    showCourseWithPreview(preview::CourseList::SearchResults, lRow);
}

void frmDemo::grdthisi_SelectionChange(int lRow, [[maybe_unused]] int lCol) {
    showCourseWithPreview(preview::CourseList::Favourites, lRow);
}

void frmDemo::showCourseWithPreview(preview::CourseList source, int lRow) {
    // An lRow for which the list gives no row returns before painting or the panel are touched.
    const std::optional<CourseListRow> row = SSTab1->row(source, lRow);
    if (!row)
        return;
    const bool favourite = source == preview::CourseList::Favourites;
    // Painting of the source list stays off until every return below, so the repaired cells
    // written by showSelection appear in one repaint.
    SSTab1->setPainting(source, false);
    FramePlus1->offerRemoval(false);
    FramePlus1->offerFavouriteDrop(favourite);

    const preview::CourseSelection selection = preview::selectCourse(*row, source);
    showSelection(selection, source, lRow);
    // The earlier preview goes before the time check, so a refused course leaves the timetable
    // without one.
    preview::clearPreview(*backbox);

    // A course whose time cannot be drawn ends here. When paintingBeforeRefusal is set, the list
    // repaints before the refusal box opens, so the repaired row is seen behind it.
    if (selection.check != preview::TimeCheck::Drawable) {
        if (selection.paintingBeforeRefusal)
            SSTab1->setPainting(source, true);
        if (selection.refusal)
            platform::show(*selection.refusal);
        SSTab1->setPainting(source, true);
        return;
    }

    previewSelection(selection, favourite ? preview::PreviewCaller::Favourites
                                          : preview::PreviewCaller::SearchResults);
    SSTab1->setPainting(source, true);
}

void frmDemo::grdthis12_SelectionChange(int lRow, [[maybe_unused]] int lCol) {
    const std::optional<CourseListRow> row = SSTab1->row(preview::CourseList::TimetableList, lRow);
    if (!row)
        return;
    FramePlus1->offerFavouriteDrop(false);
    const preview::CourseSelection selection =
        preview::selectCourse(*row, preview::CourseList::TimetableList);
    // The preview on the timetable stays; the next one starts again at its first block.
    backbox->setPreviewCursor(TimetableView::NoPreviewBlock);
    FramePlus1->offerRemoval(true);
    showSelection(selection, preview::CourseList::TimetableList, lRow);
}

void frmDemo::passTimetableRows(int first, int last) {
    std::optional<QString> area;
    // Walks from last down to first. Because only the first area text found is kept, the text
    // shown comes from the highest row that has one. For example, with rows 3 to 5 where row 5 has
    // none and row 4 has one, row 4's text is shown.
    for (int lRow = last; lRow >= first; --lRow) {
        const std::optional<CourseListRow> row =
            SSTab1->row(preview::CourseList::TimetableList, lRow);
        if (!row)
            continue;
        const preview::CourseSelection selection =
            preview::selectCourse(*row, preview::CourseList::TimetableList);
        for (int column : selection.repairedColumns)
            SSTab1->setCellText(preview::CourseList::TimetableList, lRow, column,
                                selection.course.row.cells.at(column - 1));
        // An empty areaText leaves area unset, so a lower row can still supply one.
        if (!area)
            area = selection.panel.areaText;
    }
    if (area)
        searchPanel->setAreaText(*area);
}

void frmDemo::previewSelection(const preview::CourseSelection& selection,
                               preview::PreviewCaller caller) {
    // Reads the occupancy at each call, so the colour is judged against the timetable as it is
    // now.
    const auto occupancy = [this](int r, int column) {
        return timetableSession.state().occupancy.textAt(r, column);
    };
    const preview::PreviewRequest request{
        selection.time.text,
        selection.time.groupCount,
        selection.panel.number,
        selection.panel.name,
        selection.panel.rooms,
        preview::ChoosePreviewColour(selection.time.text, selection.time.groupCount, occupancy),
        preview::previewPolicy(selection.time.groupCount, caller)};
    timetableSession.showPreview(request, *backbox);
}

void frmDemo::showSelection(const preview::CourseSelection& selection, preview::CourseList list,
                            int lRow) {
    for (int column : selection.repairedColumns)
        SSTab1->setCellText(list, lRow, column, selection.course.row.cells.at(column - 1));
    if (list == preview::CourseList::Favourites && !selection.repairedColumns.isEmpty())
        favourites.setRow(lRow - 1, selection.course.row);

    const preview::DetailPanel& panel = selection.panel;
    FramePlus1->show(panel);
    if (panel.areaText)
        searchPanel->setAreaText(*panel.areaText);

    // The session's selection is what command2_Click adds and command3_Click removes.
    timetableSession.select(selection.course, panel.time);
    // The rooms of the course shown, whether a preview follows or not; a preview lengthens
    // them when its blocks need more.
    timetableSession.setRooms(preview::RoomAssignment(panel.rooms));
}
