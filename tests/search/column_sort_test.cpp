/*
 * Checks sorting of the main window's result grids by header click. Each column alternates between
 * ascending and descending, starting with ascending, and keeps its turn while other columns are
 * clicked. The selection and per-row data move with their course, and a new search resets the
 * order. Sorting the secondary grids also switches buttons on the detail panel. Tests search the
 * fixture catalog through SearchWindow and wait for it to settle before reading results.
 */
#include "app/ui/course_lists_view.h"
#include "search_window_fixture.h"

#include "app/ui/detail_panel_view.h"
#include "common/course_list_row.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/main_window_readers.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using searchtest::SearchWindow;

// Grid columns are numbered from 1 while header sections count from 0, hence column - 1. The click
// lands mid-section in viewport coordinates.
void clickHeader(platform::vbalGrid* list, int column) {
    QHeaderView* header = list->horizontalHeader();
    const int x = header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

TEST(ColumnSort, AHeaderClickSortsUpAndDownByTurns) {
    SearchWindow s;
    frmDemo& w = s.w();
    w.show();
    // This search lists all seven fixture courses in number order.
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    // The current row stays on its course; each row keeps its numbers.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->setSelectedRow(2); // 0002-01
    // Tags column 1 of the selected row with 77, to show that cell data moves with its row.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->setCellData(2, 1, 77);

    // columnIndex finds the grid column by its field name.
    const int credits = testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                            ->columnIndex(QStringLiteral("hak"));
    clickHeader(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), credits);
    // Ascending by credits.
    EXPECT_EQ(s.results(), (QStringList{"0005-01", "0002-01", "0001-01", "0003-01", "0004-01",
                                        "0006-01", "0007-01"}));
    // The selection followed course 0002 to its new row, along with its tagged data.
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
            ->cellText(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->selectedRow(),
                       1),
        QStringLiteral("0002-01"));
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
            ->cellData(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->selectedRow(),
                       1),
        77);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                  ->horizontalHeader()
                  ->sortIndicatorOrder(),
              Qt::AscendingOrder);

    clickHeader(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), credits);
    // Descending is not the ascending list reversed: 0001, 0003, 0004 and 0006 tie, and they keep
    // the same order both times.
    EXPECT_EQ(s.results(), (QStringList{"0007-01", "0001-01", "0003-01", "0004-01", "0006-01",
                                        "0002-01", "0005-01"}));
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
            ->cellText(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->selectedRow(),
                       1),
        QStringLiteral("0002-01"));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                  ->horizontalHeader()
                  ->sortIndicatorOrder(),
              Qt::DescendingOrder);

    // Another column has its own turn; the first one goes on where it was.
    const int number = testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                           ->columnIndex(QStringLiteral("fullnum"));
    // The number column's first click is ascending, so 0001 leads.
    clickHeader(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), number);
    EXPECT_EQ(s.results().first(), QStringLiteral("0001-01"));
    // The credits column's third click is ascending again, so 0005 leads. Next, the number
    // column's second click is descending, so 0007 leads.
    clickHeader(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), credits);
    EXPECT_EQ(s.results().first(), QStringLiteral("0005-01"));
    clickHeader(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), number);
    EXPECT_EQ(s.results().first(), QStringLiteral("0007-01"));
    EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                    ->horizontalHeader()
                    ->isSortIndicatorShown());

    // A new search fills the list in its own order, and the header says so.
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results().first(), QStringLiteral("0001-01"));
    EXPECT_FALSE(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                     ->horizontalHeader()
                     ->isSortIndicatorShown());
}

TEST(ColumnSort, TheOtherListsSwitchTheDetailButtons) {
    SearchWindow s;
    frmDemo& w = s.w();
    w.show();
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2")->show();
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command3")->hide();
    // The handler is called directly, not through the header. It hides command2 and shows
    // command3, the opposite of the state set up above.
    w.lists().grdthis12_ColumnClick(1);
    EXPECT_FALSE(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2")
                     ->isVisibleTo(&w.detailPanel()));
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command3")
                    ->isVisibleTo(&w.detailPanel()));
    // An empty list still takes its turns.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")
                  ->horizontalHeader()
                  ->sortIndicatorOrder(),
              Qt::AscendingOrder);
    // The second click on the empty grid turns to descending.
    w.lists().grdthis12_ColumnClick(1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")
                  ->horizontalHeader()
                  ->sortIndicatorOrder(),
              Qt::DescendingOrder);

    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->show();
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")->hide();
    // grdthisi does the same with ButtonPlus7 and ButtonPlus8.
    w.lists().grdthisi_ColumnClick(3);
    EXPECT_FALSE(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")
                     ->isVisibleTo(&w.detailPanel()));
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")
                    ->isVisibleTo(&w.detailPanel()));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")
                  ->horizontalHeader()
                  ->sortIndicatorOrder(),
              Qt::AscendingOrder);
    // Each list keeps its own turns.
    w.lists().grdThis_ColumnClick(3);
    // grdThis starts at ascending even though grdthisi was clicked before it.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")
                  ->horizontalHeader()
                  ->sortIndicatorOrder(),
              Qt::AscendingOrder);
    // grdthisi's second click is descending.
    w.lists().grdthisi_ColumnClick(3);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")
                  ->horizontalHeader()
                  ->sortIndicatorOrder(),
              Qt::DescendingOrder);
}

} // namespace
