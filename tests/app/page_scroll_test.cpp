#include "app/page_scroll.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::PageScroll;

TEST(PageScrollTest, StepFollowsTheScreenHeight) {
    EXPECT_EQ(PageScroll::stepFor(900), 100);
    EXPECT_EQ(PageScroll::stepFor(767), 100);
    EXPECT_EQ(PageScroll::stepFor(766), 188);
}

// The wheel drives the scroll bar one position at a time, and each new bar position
// raises a change that moves the page: 0 → 1 → 2 → 2 and back.
TEST(PageScrollTest, WheelNotchesWalkThePositionsAndStopAtTheEnds) {
    struct Step {
        int delta;
        int page;
    };
    const std::vector<Step> steps{{-120, 1}, {-120, 2}, {-120, 2}, {120, 1}, {120, 0}, {120, 0}};
    PageScroll page;
    int bar = 0;
    for (const Step& s : steps) {
        const int direction = page.wheel(s.delta);
        const std::optional<int> next = direction > 0 ? PageScroll::down(bar) : PageScroll::up(bar);
        if (next) {
            bar = *next;
            EXPECT_TRUE(page.changed(bar));
        }
        EXPECT_EQ(page.pagePosition(), s.page) << "after a turn of " << s.delta;
    }
}

TEST(PageScrollTest, SmallWheelPiecesAddUpToOneNotch) {
    PageScroll page;
    EXPECT_EQ(page.wheel(-40), 0);
    EXPECT_EQ(page.wheel(-40), 0);
    EXPECT_EQ(page.wheel(-40), 1);
    // A large turn still moves one position, and leaves nothing over.
    EXPECT_EQ(page.wheel(480), -1);
    EXPECT_EQ(page.wheel(60), 0);
    // Turning back starts afresh: the 60 away from the user is forgotten.
    EXPECT_EQ(page.wheel(-100), 0);
    EXPECT_EQ(page.wheel(-20), 1);
    EXPECT_EQ(page.wheel(0), 0);
}

TEST(PageScrollTest, ThumbDragMovesThePageOnce) {
    PageScroll page;
    page.scrolled(1);
    page.scrolled(2);
    EXPECT_EQ(page.pagePosition(), 2);
    EXPECT_TRUE(page.skipNextChange());
    // The change that ends the drag only clears the flag.
    EXPECT_FALSE(page.changed(2));
    EXPECT_FALSE(page.skipNextChange());
    EXPECT_EQ(page.pagePosition(), 2);
    EXPECT_TRUE(page.changed(0));
    EXPECT_EQ(page.pagePosition(), 0);
}

TEST(PageScrollTest, ADirectMoveWhileTheFlagIsSetOnlyClearsIt) {
    PageScroll page;
    page.scrolled(1);
    EXPECT_FALSE(page.changed(2));
    EXPECT_EQ(page.pagePosition(), 1);
    EXPECT_TRUE(page.changed(2));
    EXPECT_EQ(page.pagePosition(), 2);
}

TEST(PageScrollTest, UpAndDownStopAtTheEnds) {
    EXPECT_EQ(PageScroll::down(0), 1);
    EXPECT_EQ(PageScroll::down(1), 2);
    EXPECT_EQ(PageScroll::down(2), std::nullopt);
    EXPECT_EQ(PageScroll::up(2), 1);
    EXPECT_EQ(PageScroll::up(1), 0);
    EXPECT_EQ(PageScroll::up(0), std::nullopt);
}

TEST(PageScrollTest, AListKeepsTheWheelOnlyWhileItCanScrollThatWay) {
    struct Case {
        int value, minimum, maximum, delta;
        bool keeps;
    };
    const std::vector<Case> cases{
        {0, 0, 10, -120, true}, {10, 0, 10, -120, false}, {10, 0, 10, 120, true},
        {0, 0, 10, 120, false}, {0, 0, 0, -120, false},   {5, 0, 10, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageScroll::listKeepsWheel(c.value, c.minimum, c.maximum, c.delta), c.keeps)
            << c.value << " of " << c.minimum << ".." << c.maximum << ", turn " << c.delta;
}

} // namespace
