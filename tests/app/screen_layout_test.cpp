/*
 * Checks how the screen height chooses the main window's layout, and how MainGeometry places the
 * tab, the lists, the timetable box and the right column. The layout cases are parameterised over
 * the height boundaries. Each geometry test starts from afterLayout on a layout and a window size.
 * It then calls resize, collapseLists and expandLists on the same value and reads the places back.
 * Outer sizes are in twips, 15 to a pixel, as the tests' arithmetic shows.
 */
#include "app/main_geometry.h"
#include "app/screen_layout.h"
#include "app_fixture.h"

#include <gtest/gtest.h>

namespace {

using app::ScreenLayout;

// One row of the height table; outerHeightTw is checked after adding 30, the offset that an empty
// version string gives.
struct LayoutCase {
    int screenHeight;
    ScreenLayout kind;
    int outerHeightTw; // before the version offset
    int contentHeight;
    bool paged;
    int scrollBarHeight;
};

class ScreenLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayoutTest, HeightChoosesTheLayout) {
    const LayoutCase& c = GetParam();
    const app::MainWindowLayout layout = app::mainWindowLayout(QSize(1280, c.screenHeight), "");
    EXPECT_EQ(layout.kind, c.kind);
    EXPECT_EQ(layout.outerHeightTw, c.outerHeightTw + 30);
    // A paged layout is expected 18 wider (938 against 920), with both the page scroll bar and the
    // list buttons.
    EXPECT_EQ(layout.content, QSize(c.paged ? 938 : 920, c.contentHeight));
    EXPECT_EQ(layout.pageScrollBar, c.paged);
    EXPECT_EQ(layout.listButtons, c.paged);
    EXPECT_EQ(layout.pageScrollBarHeight, c.scrollBarHeight);
}

// The rows sit on either side of each boundary: 964 and above is Tall, 963 down to 767 is Compact,
// and 766 is Short, the only layout with a 487 scroll bar.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ScreenLayoutTest,
    ::testing::Values(LayoutCase{1080, ScreenLayout::Tall, 14070, 894, false, 665},
                      LayoutCase{964, ScreenLayout::Tall, 14070, 894, false, 665},
                      LayoutCase{963, ScreenLayout::Compact, 11070, 694, true, 665},
                      LayoutCase{767, ScreenLayout::Compact, 11070, 694, true, 665},
                      LayoutCase{766, ScreenLayout::Short, 8430, 518, true, 487}));

TEST(ScreenLayout, FrameOffsetFollowsTheWindowsVersion) {
    // Versions 6.1 onward, including 10.x, give 90 and 6.0 gives 60; older, empty or unparsable
    // strings give 30.
    const std::vector<std::pair<QString, int>> cases{
        {"6.1", 90}, {"6.2", 90}, {"6.3", 90}, {"10.0.19045", 90},
        {"6.0", 60}, {"5.1", 30}, {"", 30},    {"<Error>", 30}};
    for (const auto& [version, offset] : cases)
        EXPECT_EQ(app::frameHeightOffsetTw(version), offset) << version.toStdString();
}

// With 6.1 the outer height is 14070 + 90 = 14160 twips. The middle is 1080 × 15 / 2 = 8100, minus
// 230 is 7870, so the top is 7870 − 7080 = 790 twips, which comes out as 53 pixels.
TEST(ScreenLayout, WindowSitsCentred230TwipsAboveTheMiddle) {
    const app::MainWindowLayout layout = app::mainWindowLayout(QSize(1920, 1080), "6.1");
    EXPECT_EQ(layout.outerHeightTw, 14160);
    EXPECT_EQ(layout.topLeftTw.y() + layout.outerHeightTw / 2, 1080 * 15 / 2 - 230);
    EXPECT_EQ(layout.topLeftTw.x() + layout.outerWidthTw / 2, 1920 * 15 / 2);
    EXPECT_EQ(layout.topLeftPx(), QPoint(496, 53));
}

// ---- Following the window's size -------------------------------------------------------

MainGeometry compactGeometry(QSize window = QSize(938, 716)) {
    // A 1280×900 screen falls in the Compact band; the resize deltas below are measured from the
    // 938×716 window.
    return MainGeometry::afterLayout(app::mainWindowLayout(QSize(1280, 900), ""), window);
}

TEST(MainGeometry, LayoutGivesTheListsTheirExpandedPlace) {
    const MainGeometry g = compactGeometry();
    // The lists start 24 below the tab's top and end with it (24 + 289 = 313); the box starts one
    // above the tab's bottom, and the progress column sits 104 right of the options.
    EXPECT_EQ(g.tab(), QRect(0, 0, 680, 313));
    EXPECT_EQ(g.lists(), QRect(0, 24, 680, 289));
    EXPECT_EQ(g.backboxTop(), 312);
    EXPECT_EQ(g.optionsLeft(), 688);
    EXPECT_EQ(g.progressLeft(), 792);
    EXPECT_EQ(g.pageScrollBar(), QRect(920, 0, 17, 665));
    EXPECT_EQ(g.scrollBaseTop(), 312);
    EXPECT_EQ(g.scrollBaseHeight(), 716);
}

TEST(MainGeometry, ResizeMovesTheRightColumnAndGrowsTheLists) {
    MainGeometry g = compactGeometry();
    // Growing 100 each way moves the right column and the bar 100 right, and adds 100 to the tab,
    // the lists, the box top and the bar height.
    g.resize(QSize(1038, 766));
    EXPECT_EQ(g.optionsLeft(), 788);
    EXPECT_EQ(g.progressLeft(), 892);
    EXPECT_EQ(g.tab(), QRect(0, 0, 780, 363));
    EXPECT_EQ(g.lists(), QRect(0, 24, 780, 339));
    EXPECT_EQ(g.backboxTop(), 362);
    EXPECT_EQ(g.pageScrollBar(), QRect(1020, 0, 17, 715));
    EXPECT_EQ(g.gridHeight(), 339);
    EXPECT_EQ(g.tabHeight(), 363);
}

TEST(MainGeometry, CollapseThenExpandRestoresEveryPlaceExactly) {
    MainGeometry g = compactGeometry();
    const MainGeometry before = g;
    g.collapseLists();
    EXPECT_TRUE(g.listsCollapsed());
    // Collapsing halves the lists (289 / 2 = 144) and sets the tab to 168; the box rises by the
    // 145 the lists lost.
    EXPECT_EQ(g.tab().height(), (313 + 24) / 2);
    EXPECT_EQ(g.lists().height(), 144);
    // The timetable moves up by what the lists lost.
    EXPECT_EQ(g.backboxTop(), 312 - 145);
    g.expandLists();
    EXPECT_EQ(g.tab(), before.tab());
    EXPECT_EQ(g.lists(), before.lists());
    EXPECT_EQ(g.backboxTop(), before.backboxTop());
}

TEST(MainGeometry, ResizeWhileCollapsedKeepsHalfTheGrownLists) {
    MainGeometry g = compactGeometry();
    g.collapseLists();
    // 150 twips wider and taller.
    g.resize(QSize(948, 726));
    // The grid grows from 289 to 299 and stays halved: 149 shown, a tab of 173, and a box top of
    // 24 + 149 − 2 = 171.
    EXPECT_EQ(g.gridHeight(), 299);
    EXPECT_EQ(g.lists().height(), 299 / 2);
    EXPECT_EQ(g.tab().height(), (323 + 24) / 2);
    EXPECT_EQ(g.backboxTop(), 24 + 299 / 2 - 2);
    g.expandLists();
    EXPECT_EQ(g.lists().height(), 299);
    EXPECT_EQ(g.tab().height(), 323);
}

TEST(MainGeometry, TallLayoutHasNoListButtons) {
    MainGeometry g =
        MainGeometry::afterLayout(app::mainWindowLayout(QSize(1920, 1080), ""), QSize(920, 916));
    // The Tall layout has no list buttons, so collapsing changes nothing.
    g.collapseLists();
    EXPECT_FALSE(g.listsCollapsed());
    EXPECT_EQ(g.lists().height(), 289);
    g.resize(QSize(920, 936));
    EXPECT_EQ(g.lists().height(), 309);
    EXPECT_EQ(g.tab().height(), 333);
    EXPECT_EQ(g.backboxTop(), 332);
}

TEST(MainGeometry, NeverGivesTheListsANegativeHeight) {
    MainGeometry g =
        MainGeometry::afterLayout(app::mainWindowLayout(QSize(1920, 1080), ""), QSize(920, 916));
    // Shrinking 400 in height would leave 289 − 400 for the lists, so the lists and the tab keep
    // their heights; the box top still goes to −88 and the options move 20 right.
    g.resize(QSize(940, 516));
    EXPECT_EQ(g.lists().height(), 289);
    EXPECT_EQ(g.tab().height(), 313);
    // The moves still happen.
    EXPECT_EQ(g.backboxTop(), 312 - 400);
    EXPECT_EQ(g.optionsLeft(), 708);
}

TEST(MainGeometry, WideWindowsKeepTheirSizes) {
    MainGeometry g = compactGeometry();
    g.resize(QSize(2600, 2000));
    EXPECT_EQ(g.tab().width(), 680 + 2600 - 938);
    EXPECT_EQ(g.lists().height(), 289 + 2000 - 716);
}

} // namespace
