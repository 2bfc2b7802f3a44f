#include "common/cell_token.h"

#include <gtest/gtest.h>

namespace {

TEST(CellToken, RowFirstInParentheses) {
    EXPECT_EQ(cellToken(3, 3), QStringLiteral("(3,3)"));
    EXPECT_EQ(cellToken(28, 7), QStringLiteral("(28,7)"));
}

TEST(CellToken, CellListFollowsTheWrittenOrder) {
    const struct {
        const char* time;
        const char* cells;
    } cases[] = {
        {"화1,2", "(3,3)(4,3)(5,3)(6,3)"},
        {"월5-2", "(11,2)(12,2)(13,2)(14,2)"},
        {"토0-1.5", "(1,7)(2,7)(3,7)"},
        {"수5.5-1", "(12,4)(13,4)"},
        {"목3,1", "(7,5)(8,5)(3,5)(4,5)"},
        {"화10,11", "(21,3)(22,3)(23,3)(24,3)"},
        {"금2 월1", "(5,6)(6,6)(3,2)(4,2)"},
        {"null", "null"},
        {"NULL", "null"},
        {" ", "null"},
        {"미정", "null"},
        {"월13-2", "null"},
        {"월1 일2", "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellListOf(QString::fromUtf8(c.time)), QString::fromUtf8(c.cells)) << c.time;
}

} // namespace
