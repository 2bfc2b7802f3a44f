/*
 * Tests cellToken, which formats a cell as "(row,column)", and cellListOf, which turns a written
 * class time into tokens in the order written. Missing, blank, undecided and Sunday times give
 * "null". Each period takes two rows: period n starts at row 2n+1.
 */
#include "common/cell_token.h"

#include <gtest/gtest.h>

namespace {

TEST(CellToken, RowFirstInParentheses) {
    EXPECT_EQ(cellToken(3, 3), QStringLiteral("(3,3)"));
    EXPECT_EQ(cellToken(28, 7), QStringLiteral("(28,7)"));
}

// For example "화1,2" is column 3, period 1 rows 3–4 and period 2 rows 5–6; "토0-1.5" covers rows 1,
// 2 and the half period at row 3.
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
        // Periods 14 and 15 lie below the drawn timetable, but the catalog keeps their cells.
        {"월13-2", "(27,2)(28,2)(29,2)(30,2)"},
        {"수15 목5", "(31,4)(32,4)(11,5)(12,5)"},
        {"월1 일2", "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellListOf(QString::fromUtf8(c.time)), QString::fromUtf8(c.cells)) << c.time;
}

} // namespace
