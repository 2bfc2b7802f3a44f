/*
 * Tests CourseListsView on its own: three grids, one per tab, whose row clicks, right presses, tab
 * switches and header clicks the view turns into signals caught here with QSignalSpy. Lists builds
 * the view inside a shown parent widget so the grids have real geometry and mouse clicks land on
 * cells. Rows are put straight into the grids with appendRows, and the grids, menus and timers are
 * found by object name.
 */
#include "app/ui/course_lists_view.h"

#include "platform/ui/vbalGrid.h"
#include "support/course_rows.h"
#include "support/main_window_readers.h"

#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The course lists on their own, through their public interface: the window only listens.

namespace {

using preview::CourseList;
using testsupport::courseListRow;

struct Lists {
    QWidget parent;
    // Owned by parent, which is declared first and so exists when the view is built.
    CourseListsView* view = new CourseListsView(&parent);
    Lists() {
        view->setupColumns();
        parent.resize(view->size());
        // Shown so that visualRect gives real positions for the clicks in clickRow.
        parent.show();
    }
};

// The lists by tab.
const std::array<QString, ListTabs::TabCount> ListNames{
    QStringLiteral("grdThis"), QStringLiteral("grdthis12"), QStringLiteral("grdthisi")};

void clickRow(platform::vbalGrid* list, int row) {
    // Rows are counted from 1 here but model indexes from 0, so row 2 is model row 1; model column
    // 1 is the second column.
    const QRect cell = list->visualRect(list->model()->index(row - 1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST(CourseListsView, EachListSignalsItsOwnChoiceAndMenu) {
    Lists l;
    QSignalSpy chosen(l.view, &CourseListsView::courseChosen);
    QSignalSpy menu(l.view, &CourseListsView::menuItemChosen);
    // setTab comes first so the clicked grid is the one shown; each tab's click must report that
    // tab's CourseList and the row counted from 1.
    for (int tab = 0; tab < ListTabs::TabCount; ++tab) {
        l.view->setTab(tab);
        const CourseList list = CourseListsView::courseList(tab);
        platform::vbalGrid* grid =
            testsupport::child<platform::vbalGrid>(*l.view, ListNames.at(tab));
        grid->appendRows({courseListRow({.number = QStringLiteral("A")}),
                          courseListRow({.number = QStringLiteral("B")})});
        clickRow(grid, 2);
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.last().at(0).value<CourseList>(), list);
        EXPECT_EQ(chosen.last().at(1).toInt(), 2);
    }
    // Triggering the first action of the timetable list's menu must signal TimetableList with item
    // index 0.
    testsupport::child<QMenu>(*l.view, "MNUlist2TOP")->actions().first()->trigger();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu.first().at(0).value<CourseList>(), CourseList::TimetableList);
    EXPECT_EQ(menu.first().at(1).toInt(), 0);
}

// A right press arms the list's menu only on a selected row, with a course number shown.
TEST(CourseListsView, RightPressArmsTheMenuOnlyForACourseShown) {
    Lists l;
    QString shown;
    // The callback reads shown by reference, so changing it between presses changes the number the
    // view sees.
    l.view->setShownCourse([&shown] { return shown; });
    testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")
        ->appendRows({courseListRow({.number = QStringLiteral("A")})});
    bool proceed = false;

    // Three presses: no selected row, then a selected row with an empty number shown, then both;
    // only the last arms Timer7, and none arms Timer5.
    shown = QStringLiteral("A");
    l.view->courseListMouseDown(CourseList::Favourites, Qt::RightButton, 5, 5, proceed);
    EXPECT_FALSE(testsupport::child<QTimer>(*l.view, "Timer7")->isActive()) << "no row selected";

    testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")->setSelectedRow(1);
    shown.clear();
    l.view->courseListMouseDown(CourseList::Favourites, Qt::RightButton, 5, 5, proceed);
    EXPECT_FALSE(testsupport::child<QTimer>(*l.view, "Timer7")->isActive()) << "no number shown";

    shown = QStringLiteral("A");
    l.view->courseListMouseDown(CourseList::Favourites, Qt::RightButton, 5, 5, proceed);
    EXPECT_TRUE(testsupport::child<QTimer>(*l.view, "Timer7")->isActive());
    EXPECT_FALSE(testsupport::child<QTimer>(*l.view, "Timer5")->isActive());
    // Stopped so the armed menu does not open once the test is over.
    testsupport::child<QTimer>(*l.view, "Timer7")->stop();
}

// A switch clears the selections of the other lists, keeps the shown list's own only when it
// was shown already, and says which tab was shown before.
TEST(CourseListsView, SwitchingClearsOtherListsAndSaysWhatWasShown) {
    Lists l;
    for (platform::vbalGrid* grid : {testsupport::child<platform::vbalGrid>(*l.view, "grdThis"),
                                     testsupport::child<platform::vbalGrid>(*l.view, "grdthis12"),
                                     testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")}) {
        grid->appendRows({courseListRow({})});
        grid->setSelectedRow(1);
    }
    QSignalSpy switched(l.view, &CourseListsView::switched);
    // From the starting search-result tab to favourites: one switched signal carrying the old tab
    // and then the new one.
    l.view->setTab(CourseListsView::FavouritesTab);
    ASSERT_EQ(switched.size(), 1);
    EXPECT_EQ(switched.first().at(0).toInt(), int(CourseListsView::SearchResultTab));
    EXPECT_EQ(switched.first().at(1).toInt(), int(CourseListsView::FavouritesTab));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(*l.view, "grdThis")->selectedRow(), 0);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(*l.view, "grdthis12")->selectedRow(), 0);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")->selectedRow(), 0);
    // Equal cache keys mean the favourites tab shows the very pixmap tabImage(2, true) gives.
    EXPECT_EQ(l.view->tabPicture(CourseListsView::FavouritesTab).cacheKey(),
              l.view->tabImage(2, true).cacheKey());

    testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")->setSelectedRow(1);
    // Clicking the tab already shown keeps its own selection, unlike a switch.
    l.view->SSTab1_Click(CourseListsView::FavouritesTab);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")->selectedRow(), 1);
}

// Header clicks sort ascending, then descending, and say so after the sort.
TEST(CourseListsView, HeaderClicksSortByTurns) {
    Lists l;
    testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")
        ->appendRows({courseListRow({.number = QStringLiteral("B")}),
                      courseListRow({.number = QStringLiteral("A")})});
    QSignalSpy sorted(l.view, &CourseListsView::listSorted);
    // The first click on a header sorts ascending (A first), the second descending (B first); each
    // sort emits listSorted once, naming the Favourites list.
    l.view->grdthisi_ColumnClick(1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")->cellText(1, 1),
              QStringLiteral("A"));
    l.view->grdthisi_ColumnClick(1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(*l.view, "grdthisi")->cellText(1, 1),
              QStringLiteral("B"));
    ASSERT_EQ(sorted.size(), 2);
    EXPECT_EQ(sorted.first().at(0).value<CourseList>(), CourseList::Favourites);
}

} // namespace
