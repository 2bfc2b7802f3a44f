#include "app/ui/page_scroller.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A window with the page scroll bar, a list of many rows and a plain area standing for
// the timetable.
struct Page {
    QWidget window;
    QScrollBar* bar = new QScrollBar(Qt::Vertical, &window);
    QTableView* list = new QTableView(&window);
    QWidget* timetable = new QWidget(&window);
    QStandardItemModel rows{100, 1};
    int screenHeight = 900;
    PageScroller scroller{*bar, [this] { return screenHeight; }};
    std::vector<int> moves;

    Page() {
        window.resize(400, 400);
        bar->setGeometry(380, 0, 18, 400);
        list->setGeometry(0, 0, 300, 100);
        list->setModel(&rows);
        timetable->setGeometry(0, 120, 300, 200);
        scroller.watchWheel(window);
        QObject::connect(&scroller, &PageScroller::pageMoved,
                         [this](int offset) { moves.push_back(offset); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

void turnWheel(QWidget* over, int delta, int sideways = 0) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(sideways, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
}

TEST(PageScrollerTest, TheWheelOverTheTimetableMovesThePageOnePositionPerNotch) {
    Page page;
    for (int i = 0; i < 3; ++i)
        turnWheel(page.timetable, -120);
    EXPECT_EQ(page.bar->value(), 2);
    EXPECT_EQ(page.moves, std::vector<int>({100, 200}));
    turnWheel(page.timetable, 60);
    turnWheel(page.timetable, 60);
    EXPECT_EQ(page.bar->value(), 1);
    EXPECT_EQ(page.moves.back(), 100);
}

TEST(PageScrollerTest, AShortScreenMovesFurther) {
    Page page;
    page.screenHeight = 766;
    turnWheel(page.timetable, -120);
    turnWheel(page.timetable, -120);
    EXPECT_EQ(page.moves, std::vector<int>({188, 376}));
}

TEST(PageScrollerTest, AListThatCanScrollKeepsTheWheel) {
    Page page;
    turnWheel(page.list->viewport(), -120);
    EXPECT_EQ(page.bar->value(), 0);
    EXPECT_GT(page.list->verticalScrollBar()->value(), 0);
    // At its end the list has nothing left to scroll, and the page moves instead.
    page.list->verticalScrollBar()->setValue(page.list->verticalScrollBar()->maximum());
    turnWheel(page.list->viewport(), -120);
    EXPECT_EQ(page.bar->value(), 1);
}

// A sideways turn (a horizontal wheel, a touchpad swipe) is no page turn: it goes on to the
// widget under the cursor, and a wide list scrolls sideways.
TEST(PageScrollerTest, SidewaysTurnsGoOnToTheList) {
    Page page;
    page.rows.setColumnCount(30);
    QScrollBar* sideways = page.list->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0);
    turnWheel(page.list->viewport(), 0, -120);
    EXPECT_GT(sideways->value(), 0);
    turnWheel(page.timetable, 0, -120);
    turnWheel(page.timetable, 10, -120);
    EXPECT_EQ(page.bar->value(), 0);
    EXPECT_TRUE(page.moves.empty());
    // Mostly downwards is a page turn.
    turnWheel(page.timetable, -120, 30);
    EXPECT_EQ(page.bar->value(), 1);
}

TEST(PageScrollerTest, ADragMovesThePageOnceAndADirectChangeLeavesTheBar) {
    Page page;
    page.bar->setSliderDown(true);
    page.bar->setSliderPosition(2);
    page.bar->setSliderDown(false);
    EXPECT_EQ(page.bar->value(), 2);
    EXPECT_EQ(page.moves, std::vector<int>({200}));

    page.scroller.Scrollbar_Change(0);
    EXPECT_EQ(page.moves.back(), 0);
    EXPECT_EQ(page.bar->value(), 2);
}

TEST(PageScrollerTest, WithoutTheScrollBarTheWheelIsLeftAlone) {
    Page page;
    page.bar->hide();
    turnWheel(page.timetable, -120);
    EXPECT_TRUE(page.moves.empty());
}

} // namespace
