#include "app/ui/frmDemo.h"
#include "app/ui/search_commands.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/timetable_view.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/after_search.h"
#include "timetable/block_menu.h"
#include "timetable/list_menus.h"

#include <QLabel>
#include <QMenu>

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
