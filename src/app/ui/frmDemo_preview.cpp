#include "app/ui/frmDemo.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/timetable_view.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "platform/plain_tool_tip.h"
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
    platform::vbalGrid* list = SSTab1->list(source);
    const std::optional<CourseListRow> row = list->courseListRow(lRow);
    if (!row)
        return;
    const bool favourite = source == preview::CourseList::Favourites;
    list->setRedraw(false);
    FramePlus1->command2->show();
    FramePlus1->command3->hide();
    FramePlus1->ButtonPlus7->setVisible(!favourite);
    FramePlus1->ButtonPlus8->setVisible(favourite);

    const preview::CourseSelection selection = preview::selectCourse(*row, source);
    showSelection(selection, list, lRow);
    preview::clearPreview(*this);

    if (selection.check != preview::TimeCheck::Drawable) {
        if (selection.paintingBeforeRefusal)
            list->setRedraw(true);
        if (selection.refusal)
            platform::show(*selection.refusal);
        list->setRedraw(true);
        return;
    }

    previewSelection(selection, favourite ? preview::PreviewCaller::Favourites
                                          : preview::PreviewCaller::SearchResults);
    list->setRedraw(true);
}

void frmDemo::grdthis12_SelectionChange(int lRow, [[maybe_unused]] int lCol) {
    const std::optional<CourseListRow> row = SSTab1->grdthis12->courseListRow(lRow);
    if (!row)
        return;
    FramePlus1->ButtonPlus7->show();
    FramePlus1->ButtonPlus8->hide();
    const preview::CourseSelection selection =
        preview::selectCourse(*row, preview::CourseList::TimetableList);
    // The preview on the timetable stays; the next one starts again at its first block.
    previewCursor = TimetableView::NoPreviewBlock;
    FramePlus1->command2->hide();
    FramePlus1->command3->show();
    showSelection(selection, SSTab1->grdthis12, lRow);
}

void frmDemo::passTimetableRows(int first, int last) {
    std::optional<QString> area;
    for (int lRow = last; lRow >= first; --lRow) {
        const std::optional<CourseListRow> row = SSTab1->grdthis12->courseListRow(lRow);
        if (!row)
            continue;
        const preview::CourseSelection selection =
            preview::selectCourse(*row, preview::CourseList::TimetableList);
        for (int column : selection.repairedColumns)
            SSTab1->grdthis12->setCellText(lRow, column, selection.course.row.cells.at(column - 1));
        if (!area)
            area = selection.panel.areaText;
    }
    if (area)
        searchPanel->setAreaText(*area);
}

void frmDemo::previewSelection(const preview::CourseSelection& selection,
                               preview::PreviewCaller caller) {
    const auto occupancy = [this](int r, int column) {
        return timetableSession.state.occupancy.textAt(r, column);
    };
    const preview::PreviewRequest request{
        selection.time.text,
        selection.time.groupCount,
        selection.panel.labelnum,
        selection.panel.Labelname,
        selection.panel.Labelwhere,
        preview::ChoosePreviewColour(selection.time.text, selection.time.groupCount, occupancy),
        preview::previewPolicy(selection.time.groupCount, caller)};
    preview::showPreview(request, timetableSession.rooms, *this, platform::show);
}

void frmDemo::showSelection(const preview::CourseSelection& selection, platform::vbalGrid* list,
                            int lRow) {
    for (int column : selection.repairedColumns)
        list->setCellText(lRow, column, selection.course.row.cells.at(column - 1));
    if (list == SSTab1->grdthisi && !selection.repairedColumns.isEmpty())
        favourites.setRow(lRow - 1, selection.course.row);

    const preview::DetailPanel& panel = selection.panel;
    FramePlus1->show(panel);
    if (panel.areaText)
        searchPanel->setAreaText(*panel.areaText);

    timetableSession.select(selection.course, panel.Labeltimex);
    // The rooms of the course shown, whether a preview follows or not; a preview lengthens
    // them when its blocks need more.
    timetableSession.rooms = preview::RoomAssignment(panel.Labelwhere);
}

void frmDemo::hidePreviewBlocks() {
    backbox->hidePreviewBlocks();
}

void frmDemo::showPreviewBlock(const preview::PreviewBlock& block) {
    platform::ButtonPlus* button = backbox->timecommand1.at(block.index);
    button->setGeometry(block.rect);
    button->setCaption(block.caption);
    button->setToolTip(platform::plainToolTip(block.toolTip));
    button->setTag(block.tag);
    button->setFaceColor(block.colour);
    button->show();
}

void frmDemo::setPreviewCursor(int cursor) {
    previewCursor = cursor;
}

void frmDemo::setRoomText(const QString& roomText) {
    FramePlus1->Labelwhere->setText(roomText);
}

void frmDemo::searchListPaintingOn() {
    SSTab1->grdThis->setRedraw(true);
}
