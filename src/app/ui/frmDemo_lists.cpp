#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/search_commands.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "favourites/favourite_add.h"
#include "favourites/favourite_messages.h"
#include "favourites/favourite_removal.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "preview/preview_colour.h"
#include "preview/preview_messages.h"
#include "preview/show_preview.h"
#include "search/after_search.h"
#include "timetable/add_course.h"
#include "timetable/add_messages.h"
#include "timetable/block_menu.h"
#include "timetable/list_menus.h"

#include <QLabel>
#include <QMenu>

// The tab of the lists changed or was clicked: no preview remains, and after a switch the
// panel shows no course of another list.
void frmDemo::listSwitched(int previousTab, int shownTab) {
    preview::clearPreview(*backbox);
    if (previousTab != shownTab)
        emptyDetailPanel();
}

// A course of a list chosen.
void frmDemo::courseChosen(preview::CourseList list, int row) {
    switch (list) {
    case preview::CourseList::TimetableList:
        grdthis12_SelectionChange(row, 0);
        break;
    case preview::CourseList::Favourites:
        grdthisi_SelectionChange(row, 0);
        break;
    default:
        grdThis_SelectionChange(row, 0);
        break;
    }
}

// Blanks the detail panel (SelectedCourse).
void frmDemo::emptyDetailPanel() {
    FramePlus1->clear();
    timetableSession.clearSelection();
}

// What the course lists ask of the timetable: the timetable list's double click and Delete
// key, the three list menus' items and the header clicks. Every action is on the course
// shown in the detail panel. Also where the block menu is built and the editing events of the
// lists, the timetable grid and the remove button connected.

namespace {

using preview::CourseList;

} // namespace

void frmDemo::createEditingActions() {
    for (const QString& caption : timetable::blockMenuCaptions()) {
        const int index = int(MNUContextTOP->actions().size());
        if (caption == u"-") {
            MNUContextTOP->addSeparator();
            continue;
        }
        QAction* action = MNUContextTOP->addAction(caption);
        action->setData(index);
        connect(action, &QAction::triggered, this, [this, index] { MNUContext_Click(index); });
    }
    connect(FramePlus1, &DetailPanelView::removeClicked, this, &frmDemo::command3_Click);

    connect(SSTab1, &CourseListsView::menuItemChosen, this, &frmDemo::listMenuClick);
    connect(SSTab1, &CourseListsView::removeAsked, this, &frmDemo::command3_Click);
    // A header click on the timetable list or the favourites shows that list's buttons.
    connect(SSTab1, &CourseListsView::headerClicked, this, [this](CourseList list) {
        if (list == CourseList::TimetableList) {
            FramePlus1->offerRemoval(true);
        } else if (list == CourseList::Favourites) {
            FramePlus1->offerFavouriteDrop(true);
        }
    });

    // The timetable and the favourites keep the order their lists show, so removal, the
    // block menu, saving and the exports act on the row the student sees.
    connect(SSTab1, &CourseListsView::listSorted, this, [this](CourseList list) {
        if (list == CourseList::Favourites)
            favourites.setRows(SSTab1->rows(CourseList::Favourites));
        if (list == CourseList::TimetableList)
            timetableSession.followListOrder(SSTab1->courseNumbers(CourseList::TimetableList));
    });

    connect(backbox, &TimetableView::gridDoubleClicked, this, &frmDemo::grdthis2_DblClick);
    connect(backbox, &TimetableView::gridPressed, this, &frmDemo::grdthis2_MouseDown);
}

// List menu items 0, 1, 4, 5, 7 and 8 of the search results, the timetable list and the
// favourites, on the course shown.
void frmDemo::listMenuClick(CourseList list, int index) {
    switch (index) {
    case timetable::AddOrRemoveItem:
        if (list == CourseList::TimetableList)
            command3_Click();
        else
            command2_Click();
        break;
    case timetable::FavouriteItem:
        if (list == CourseList::Favourites)
            ButtonPlus8_Click();
        else
            ButtonPlus7_Click();
        break;
    case timetable::SyllabusItem:
        ButtonPlus1->click();
        break;
    case timetable::CommunitySearchItem:
        FramePlus1->searchCommunity();
        break;
    case timetable::SameNameItem:
        searchCommands->searchSameName(preview::shownCourse(timetableSession.selected()).name);
        break;
    case timetable::SameProfessorItem: {
        const QString professor = preview::shownCourse(timetableSession.selected()).professor;
        if (!timetable::professorSearchable(professor))
            break;
        searchCommands->searchSameProfessor(professor);
        break;
    }
    default:
        break;
    }
}

// Selecting a course in one of the lists: the detail panel, the panel's buttons and, for the
// search results and the favourites, the preview of the course's meeting times.

// A search result selected: the detail panel, the add buttons and the preview, or the
// message of a time that cannot be shown. lCol is not used.
void frmDemo::grdThis_SelectionChange(int lRow, [[maybe_unused]] int lCol) {
    showCourseWithPreview(preview::CourseList::SearchResults, lRow);
}

// A favourite selected: the detail panel, the favourite's buttons and the preview.
void frmDemo::grdthisi_SelectionChange(int lRow, [[maybe_unused]] int lCol) {
    showCourseWithPreview(preview::CourseList::Favourites, lRow);
}

// The search results and the favourites share one selection path: the panel, the
// buttons of the list and the preview.
void frmDemo::showCourseWithPreview(preview::CourseList source, int lRow) {
    const std::optional<CourseListRow> row = SSTab1->row(source, lRow);
    if (!row)
        return;
    const bool favourite = source == preview::CourseList::Favourites;
    SSTab1->setPainting(source, false);
    FramePlus1->offerRemoval(false);
    FramePlus1->offerFavouriteDrop(favourite);

    const preview::CourseSelection selection = preview::selectCourse(*row, source);
    showSelection(selection, source, lRow);
    preview::clearPreview(*backbox);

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

// A timetable entry selected: the detail panel and the remove button; no preview.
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

// What showing the timetable-list rows first..last in turn leaves behind once a later
// row is shown: their repaired cells and the area box text.
void frmDemo::passTimetableRows(int first, int last) {
    std::optional<QString> area;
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
        if (!area)
            area = selection.panel.areaText;
    }
    if (area)
        searchPanel->setAreaText(*area);
}

// Previews a drawable selection on the timetable, as the list it came from previews.
void frmDemo::previewSelection(const preview::CourseSelection& selection,
                               preview::PreviewCaller caller) {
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

// snapshot and the course's rooms.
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

    timetableSession.select(selection.course, panel.time);
    // The rooms of the course shown, whether a preview follows or not; a preview lengthens
    // them when its blocks need more.
    timetableSession.setRooms(preview::RoomAssignment(panel.rooms));
}

// The favourites list: keeping the course shown and dropping a favourite.

using preview::CourseList;

// "이 강의를 관심 강의 등록" (and item 1 of the search-result and timetable list menus):
// keeps the course shown as a favourite, stamped with the installed catalog's semester.
void frmDemo::ButtonPlus7_Click() {
    const int tab = SSTab1->tab();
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
    if (!decision.favourite)
        return;

    favourites.add(*decision.favourite);
    SSTab1->appendRows(CourseList::Favourites, {*decision.favourite});
}

// "이 강의를 관심 강의 삭제" (and item 1 of the favourites list menu): drops the favourite
// shown. The panel then shows the favourite in its place, or goes blank with the last
// one, which also takes the favourites file away.
void frmDemo::ButtonPlus8_Click() {
    const int removed = favourites::favouriteToRemove(favourites.numbers(),
                                                      SSTab1->selectedRow(CourseList::Favourites),
                                                      timetableSession.selectedNumber());
    if (removed == 0) {
        platform::show(timetable::messages::noCourseSelected());
        return;
    }
    favourites.removeAt(removed - 1);
    SSTab1->removeRow(CourseList::Favourites, removed);
    preview::clearPreview(*backbox);

    int shown = SSTab1->selectedRow(CourseList::Favourites);
    if (shown == 0) {
        shown = favourites::rowShownAfterRemoval(removed, SSTab1->rowCount(CourseList::Favourites));
        SSTab1->selectRow(CourseList::Favourites, shown);
    }
    if (shown > 0) {
        showSelection(
            favourites::favouriteShownAfterRemoval(*SSTab1->row(CourseList::Favourites, shown)),
            CourseList::Favourites, shown);
        return;
    }

    emptyDetailPanel();
    QString error;
    if (!favourites.forgetFile(&error))
        platform::show(favourites::messages::fileNotUpdated(error));
}

void frmDemo::showFavourites(QList<CourseListRow> rows) {
    favourites.setRows(std::move(rows));
    SSTab1->showRows(CourseList::Favourites, favourites.rows());
}
