#include "search_window_fixture.h"

#include "common/course_list_row.h"
#include "app/ui/detail_panel_view.h"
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
    w.grdThis->setSelectedRow(2); // 0002-01
    w.grdThis->setCellData(2, 1, 77);

    const int credits = w.grdThis->columnIndex(QStringLiteral("hak"));
    clickHeader(w.grdThis, credits);
    EXPECT_EQ(s.results(), (QStringList{"0005-01", "0002-01", "0001-01", "0003-01", "0004-01",
                                        "0006-01", "0007-01"}));
    EXPECT_EQ(w.grdThis->cellText(w.grdThis->selectedRow(), 1), QStringLiteral("0002-01"));
    EXPECT_EQ(w.grdThis->cellData(w.grdThis->selectedRow(), 1), 77);
    EXPECT_EQ(w.grdThis->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    clickHeader(w.grdThis, credits);
    EXPECT_EQ(s.results(), (QStringList{"0007-01", "0001-01", "0003-01", "0004-01", "0006-01",
                                        "0002-01", "0005-01"}));
    EXPECT_EQ(w.grdThis->cellText(w.grdThis->selectedRow(), 1), QStringLiteral("0002-01"));
    EXPECT_EQ(w.grdThis->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Another column has its own turn; the first one goes on where it was.
    const int number = w.grdThis->columnIndex(QStringLiteral("fullnum"));
    clickHeader(w.grdThis, number);
    EXPECT_EQ(s.results().first(), QStringLiteral("0001-01"));
    clickHeader(w.grdThis, credits);
    EXPECT_EQ(s.results().first(), QStringLiteral("0005-01"));
    clickHeader(w.grdThis, number);
    EXPECT_EQ(s.results().first(), QStringLiteral("0007-01"));
    EXPECT_TRUE(w.grdThis->horizontalHeader()->isSortIndicatorShown());

    // A new search fills the list in its own order, and the header says so.
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results().first(), QStringLiteral("0001-01"));
    EXPECT_FALSE(w.grdThis->horizontalHeader()->isSortIndicatorShown());
}

TEST(ColumnSort, TheOtherListsSwitchTheDetailButtons) {
    SearchWindow s;
    frmDemo& w = s.w();
    w.show();
    w.FramePlus1->command2->show();
    w.FramePlus1->command3->hide();
    w.grdthis12_ColumnClick(1);
    EXPECT_FALSE(w.FramePlus1->command2->isVisibleTo(w.FramePlus1));
    EXPECT_TRUE(w.FramePlus1->command3->isVisibleTo(w.FramePlus1));
    // An empty list still takes its turns.
    EXPECT_EQ(w.grdthis12->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    w.grdthis12_ColumnClick(1);
    EXPECT_EQ(w.grdthis12->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    w.FramePlus1->ButtonPlus7->show();
    w.FramePlus1->ButtonPlus8->hide();
    w.grdthisi_ColumnClick(3);
    EXPECT_FALSE(w.FramePlus1->ButtonPlus7->isVisibleTo(w.FramePlus1));
    EXPECT_TRUE(w.FramePlus1->ButtonPlus8->isVisibleTo(w.FramePlus1));
    EXPECT_EQ(w.grdthisi->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Each list keeps its own turns.
    w.grdThis_ColumnClick(3);
    EXPECT_EQ(w.grdThis->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    w.grdthisi_ColumnClick(3);
    EXPECT_EQ(w.grdthisi->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

} // namespace
