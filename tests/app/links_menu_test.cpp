/*
 * Checks how menu indices map to pages. Indices 2, 3, 5, 8 and 11 open the five links. The clock
 * sync index, the separators, the gaps and out-of-range values such as -1 and 12 give
 * std::nullopt. The last menu entry's caption is also checked.
 */
#include "app/links_menu.h"

#include <gtest/gtest.h>

namespace {

TEST(LinksMenuTest, EachIndexOpensItsPageAndGapsAndSeparatorsNothing) {
    const weblinks::WebLinks links = weblinks::WebLinks::defaults();
    EXPECT_EQ(app::linksMenuPage(2, links), links.university);
    EXPECT_EQ(app::linksMenuPage(3, links), links.classPortal);
    EXPECT_EQ(app::linksMenuPage(5, links), links.mainCampusMap);
    EXPECT_EQ(app::linksMenuPage(8, links), links.moraenCampusMap);
    EXPECT_EQ(app::linksMenuPage(11, links), links.communitySite);
    for (const int none : {app::ClockSyncLinkIndex, 1, 4, 6, 7, 9, 10, 12, -1})
        EXPECT_EQ(app::linksMenuPage(none, links), std::nullopt) << none;
    EXPECT_EQ(app::linksMenu(links).back().caption, QStringLiteral("nurimoin.example.com"));
}

} // namespace
