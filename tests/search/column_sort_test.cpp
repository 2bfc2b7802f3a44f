#include "app/ui/course_lists_view.h"
#include "search_window_fixture.h"

#include "app/ui/detail_panel_view.h"
#include "common/course_list_row.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using searchtest::SearchWindow;

void clickHeader(platform::vbalGrid* list, int column) {
    QHeaderView* header = list->horizontalHeader();
    const int x = header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

TEST(ColumnSort, AHeaderClickSortsUpAndDownByTurns) {
    SearchWindow s;
    frmDemo& w = s.w();
    w.show();
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    // The current row stays on its course; each row keeps its numbers.
    w.SSTab1->grdThis->setSelectedRow(2); // 0002-01
    w.SSTab1->grdThis->setCellData(2, 1, 77);

    const int credits = w.SSTab1->grdThis->columnIndex(QStringLiteral("hak"));
    clickHeader(w.SSTab1->grdThis, credits);
    EXPECT_EQ(s.results(), (QStringList{"0005-01", "0002-01", "0001-01", "0003-01", "0004-01",
                                        "0006-01", "0007-01"}));
    EXPECT_EQ(w.SSTab1->grdThis->cellText(w.SSTab1->grdThis->selectedRow(), 1),
              QStringLiteral("0002-01"));
    EXPECT_EQ(w.SSTab1->grdThis->cellData(w.SSTab1->grdThis->selectedRow(), 1), 77);
    EXPECT_EQ(w.SSTab1->grdThis->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    clickHeader(w.SSTab1->grdThis, credits);
    EXPECT_EQ(s.results(), (QStringList{"0007-01", "0001-01", "0003-01", "0004-01", "0006-01",
                                        "0002-01", "0005-01"}));
    EXPECT_EQ(w.SSTab1->grdThis->cellText(w.SSTab1->grdThis->selectedRow(), 1),
              QStringLiteral("0002-01"));
    EXPECT_EQ(w.SSTab1->grdThis->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Another column has its own turn; the first one goes on where it was.
    const int number = w.SSTab1->grdThis->columnIndex(QStringLiteral("fullnum"));
    clickHeader(w.SSTab1->grdThis, number);
    EXPECT_EQ(s.results().first(), QStringLiteral("0001-01"));
    clickHeader(w.SSTab1->grdThis, credits);
    EXPECT_EQ(s.results().first(), QStringLiteral("0005-01"));
    clickHeader(w.SSTab1->grdThis, number);
    EXPECT_EQ(s.results().first(), QStringLiteral("0007-01"));
    EXPECT_TRUE(w.SSTab1->grdThis->horizontalHeader()->isSortIndicatorShown());

    // A new search fills the list in its own order, and the header says so.
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results().first(), QStringLiteral("0001-01"));
    EXPECT_FALSE(w.SSTab1->grdThis->horizontalHeader()->isSortIndicatorShown());
}

TEST(ColumnSort, TheOtherListsSwitchTheDetailButtons) {
    SearchWindow s;
    frmDemo& w = s.w();
    w.show();
    w.FramePlus1->command2->show();
    w.FramePlus1->command3->hide();
    w.SSTab1->grdthis12_ColumnClick(1);
    EXPECT_FALSE(w.FramePlus1->command2->isVisibleTo(w.FramePlus1));
    EXPECT_TRUE(w.FramePlus1->command3->isVisibleTo(w.FramePlus1));
    // An empty list still takes its turns.
    EXPECT_EQ(w.SSTab1->grdthis12->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    w.SSTab1->grdthis12_ColumnClick(1);
    EXPECT_EQ(w.SSTab1->grdthis12->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    w.FramePlus1->ButtonPlus7->show();
    w.FramePlus1->ButtonPlus8->hide();
    w.SSTab1->grdthisi_ColumnClick(3);
    EXPECT_FALSE(w.FramePlus1->ButtonPlus7->isVisibleTo(w.FramePlus1));
    EXPECT_TRUE(w.FramePlus1->ButtonPlus8->isVisibleTo(w.FramePlus1));
    EXPECT_EQ(w.SSTab1->grdthisi->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Each list keeps its own turns.
    w.SSTab1->grdThis_ColumnClick(3);
    EXPECT_EQ(w.SSTab1->grdThis->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    w.SSTab1->grdthisi_ColumnClick(3);
    EXPECT_EQ(w.SSTab1->grdthisi->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

} // namespace
