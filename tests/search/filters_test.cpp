/*
 * Checks the SQL that the time-slot, clash, smart-life and area filter builders produce, compared
 * as text through jetText, and then runs some of them against a small fixture catalog to see which
 * course numbers come back. Grid cells are given as (row, column) pairs and wrapped into the
 * callbacks the builders read. Column 1 is a label column that the builders skip. The catalog
 * tests feed a filter into an area or time-slot search through SearchOptions and compare the
 * numbers returned.
 */
#include "fixture_catalog.h"
#include "jet_text.h"

#include "search/area_filter.h"
#include "search/clash_filter.h"
#include "search/course_search_query.h"
#include "search/smart_life_filter.h"
#include "search/time_slot_filter.h"

#include <QSet>
#include <gtest/gtest.h>
#include <utility>

using namespace search;

namespace {

using Cells = QSet<std::pair<int, int>>;

// The lambda captures its own copy of the set, so the callback stays valid after the caller's
// temporary set is gone.
CellIsMarked markedIn(const Cells& cells) {
    return [cells](int row, int column) { return cells.contains({row, column}); };
}

// A taken cell reports a course number and a free cell an empty QString.
CellText takenIn(const Cells& cells) {
    return [cells](int row, int column) {
        return cells.contains({row, column}) ? QStringLiteral("0009-01") : QString();
    };
}

// Box numbers are 1-based, so ticked({1}) sets boxes[0]. Unlisted boxes stay false because the
// array is value-initialised.
SmartLifeBoxes ticked(std::initializer_list<int> checks) {
    SmartLifeBoxes boxes{};
    for (int check : checks)
        boxes[check - 1] = true;
    return boxes;
}

// Conditions come out sorted by column and then by row, not in insertion order: {(3,3),(20,2)}
// yields (20,2) before (3,3). With a single cell, All and Any give the same text because no joiner
// is needed.
TEST(TimeSlotFilter, JoinsTheMarkedCellsColumnByColumn) {
    EXPECT_EQ(jetText(timeSlotFilter(markedIn({{3, 2}}), TimeSlotJoin::All)),
              QStringLiteral("(nouse4 like '*(3,2)*' )"));
    EXPECT_EQ(jetText(timeSlotFilter(markedIn({{3, 2}}), TimeSlotJoin::Any)),
              QStringLiteral("(nouse4 like '*(3,2)*' )"));
    EXPECT_EQ(jetText(timeSlotFilter(markedIn({{4, 2}, {3, 2}}), TimeSlotJoin::All)),
              QStringLiteral("(nouse4 like '*(3,2)*' AND nouse4 like '*(4,2)*' )"));
    EXPECT_EQ(jetText(timeSlotFilter(markedIn({{4, 2}, {3, 2}}), TimeSlotJoin::Any)),
              QStringLiteral("(nouse4 like '*(3,2)*' OR nouse4 like '*(4,2)*' )"));
    EXPECT_EQ(jetText(timeSlotFilter(markedIn({{3, 3}, {20, 2}}), TimeSlotJoin::All)),
              QStringLiteral("(nouse4 like '*(20,2)*' AND nouse4 like '*(3,3)*' )"));
    EXPECT_EQ(timeSlotFilter(markedIn({{28, 7}}), TimeSlotJoin::All).params,
              QStringList{QStringLiteral("*(28,7)*")});
}

// Cells in column 1 never produce a condition, so marking only them leaves sql empty, just as
// marking nothing does.
TEST(TimeSlotFilter, IsEmptyWithOnlyLabelCellsMarked) {
    EXPECT_TRUE(timeSlotFilter(markedIn({}), TimeSlotJoin::All).sql.isEmpty());
    EXPECT_TRUE(
        timeSlotFilter(markedIn({{1, 1}, {5, 1}, {28, 1}}), TimeSlotJoin::Any).sql.isEmpty());
}

// The clash text starts with ' AND ' so it can be appended to another condition, and an empty grid
// gives no text at all.
TEST(ClashFilter, LeavesOutEveryTakenCellColumnByColumn) {
    EXPECT_TRUE(clashFilter(takenIn({})).sql.isEmpty());
    EXPECT_EQ(jetText(clashFilter(takenIn({{1, 2}}))),
              QStringLiteral(" AND (nouse4 not like '*(1,2)*')"));
    EXPECT_EQ(jetText(clashFilter(takenIn({{4, 2}, {3, 2}}))),
              QStringLiteral(" AND (nouse4 not like '*(3,2)*' AND nouse4 not like '*(4,2)*')"));
    // (1,1) lies in the label column and is dropped, leaving two conditions in column order.
    EXPECT_EQ(jetText(clashFilter(takenIn({{2, 3}, {27, 2}, {1, 1}}))),
              QStringLiteral(" AND (nouse4 not like '*(27,2)*' AND nouse4 not like '*(2,3)*')"));

    Cells full;
    for (int column = 1; column <= 7; ++column) {
        for (int row = 1; row <= 28; ++row)
            full.insert({row, column});
    }
    // A full 28 by 7 grid holds 196 cells; the 28 in column 1 are skipped, leaving 168 parameters.
    EXPECT_EQ(clashFilter(takenIn(full)).params.size(), 168);
}

// One parameter row: what labels the failure message, boxes are the ticked options, and expected
// is the whole jetText output.
struct SmartLifeCase {
    const char* what;
    SmartLifeBoxes boxes;
    QString expected;
};

class SmartLifeFilterText : public testing::TestWithParam<SmartLifeCase> {};

TEST_P(SmartLifeFilterText, ListsTheConditionsInTheirOrder) {
    EXPECT_EQ(jetText(smartLifeFilter(GetParam().boxes)), GetParam().expected) << GetParam().what;
}

// Builds one row exclusion for each row from first to last inclusive, so rows(11, 12) gives two '
// AND nouse4 not like' clauses, for rows 11 and 12.
QString rows(int first, int last) {
    QString text;
    for (int row = first; row <= last; ++row)
        text += QStringLiteral(" AND nouse4 not like '*(%1,*'").arg(row);
    return text;
}

// The cases pin the box map: 1 excludes column 2 and 6 column 7, 7 rows 1 to 6, 8 rows 17 to 28, 9
// rows 9 to 10, 10 rows 11 to 12, 14, 13 and 15 credits 1, 2 and 3, 16 credits 4 to 9, and 11 and
// 12 the two bigo4 categories. Output runs days, hours, credits, categories, ascending within each
// group, whatever the ticking order.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SmartLifeFilterText,
    testing::Values(SmartLifeCase{"nothing", ticked({}), ""},
                    SmartLifeCase{"Monday", ticked({1}), " AND nouse4 not like '*,2)*'"},
                    SmartLifeCase{"Monday and Saturday", ticked({6, 1}),
                                  " AND nouse4 not like '*,2)*' AND nouse4 not like '*,7)*'"},
                    SmartLifeCase{"mornings", ticked({7}), rows(1, 6)},
                    SmartLifeCase{"evenings", ticked({8}), rows(17, 28)},
                    SmartLifeCase{"mornings and lunch", ticked({9, 7}), rows(1, 6) + rows(9, 10)},
                    SmartLifeCase{"early afternoon", ticked({10}), rows(11, 12)},
                    SmartLifeCase{
                        "four credits and more", ticked({16}),
                        " AND ( left(nouse1,1) = '4' OR left(nouse1,1) = '5' OR "
                        "left(nouse1,1) = '6' OR left(nouse1,1) = '7' OR left(nouse1,1) = '8' OR "
                        "left(nouse1,1) = '9' )"},
                    SmartLifeCase{"one and three credits", ticked({15, 14}),
                                  " AND ( left(nouse1,1) = '1' OR left(nouse1,1) = '3' )"},
                    SmartLifeCase{"one credit before two", ticked({13, 14}),
                                  " AND ( left(nouse1,1) = '1' OR left(nouse1,1) = '2' )"},
                    SmartLifeCase{"engineering", ticked({11}), " AND bigo4 <> '공학'"},
                    SmartLifeCase{"days, hours, credits, categories", ticked({12, 15, 10, 6}),
                                  " AND nouse4 not like '*,7)*'" + rows(11, 12) +
                                      " AND ( left(nouse1,1) = '3' ) AND bigo4 <> '비공학'"}),
    [](const testing::TestParamInfo<SmartLifeCase>& info) {
        // Test names may hold only letters, digits and underscores, so the index is used instead
        // of the what text, which contains spaces.
        return "case" + std::to_string(info.index);
    });

// A ':: name - 전체 ::' entry matches on the name between the markers. The whole-catalog entry
// matches any area containing ' - ', and other text is used whole.
TEST(AreaFilter, NamesTheGroupOrTheText) {
    EXPECT_EQ(jetText(areaFilter(QStringLiteral(":: 공통교양 - 전체 ::"))),
              QStringLiteral("nouse3 LIKE '*공통교양*'"));
    EXPECT_EQ(jetText(areaFilter(QStringLiteral(":: 일반교양 - 전체 ::"))),
              QStringLiteral("nouse3 LIKE '*일반교양*'"));
    EXPECT_EQ(jetText(areaFilter(QStringLiteral(":: 건축학 교양교과 - 전체 ::"))),
              QStringLiteral("nouse3 LIKE '*건축학 교양교과*'"));
    EXPECT_EQ(jetText(areaFilter(QStringLiteral(":: MSC 교과 - 전체 ::"))),
              QStringLiteral("nouse3 LIKE '*MSC 교과*'"));
    EXPECT_EQ(jetText(areaFilter(QStringLiteral(":: 수강편람 전체 ::"))),
              QStringLiteral("nouse3 LIKE '* - *'"));
    EXPECT_EQ(jetText(areaFilter(QStringLiteral(":: 전공과목 ::"))),
              QStringLiteral("nouse3 LIKE '*:: 전공과목 ::*'"));
    // A favourite area read from a file may hold what the box would have removed.
    EXPECT_EQ(areaFilter(QStringLiteral("교'직[")).params, QStringList{QStringLiteral("*교직*")});
}

// The filters run against a catalog: courses meeting in the first, the eleventh and the
// twenty-first row of Monday, and ones without time.
class FiltersOnCatalog : public testing::Test {
protected:
    // Only 0006-01 is given a bigo4 category, credits range from 1 to 4, and 0007-01's time '미정'
    // gives it no cells.
    FixtureCatalog catalog{{
        fixtureCourse("0001-01", "월요일아침", "3", "월0", "교직"),
        fixtureCourse("0002-01", "월요일점심", "3", "월5", "교직"),
        fixtureCourse("0003-01", "월요일저녁", "3", "월10", "교직"),
        fixtureCourse("0004-01", "화수", "2", "화1 수2", "교직"),
        fixtureCourse("0005-01", "화요일", "1", "화1", "교직"),
        fixtureCourse("0006-01", "수요일", "4", "수2", "교직", "공학"),
        fixtureCourse("0007-01", "시간미정", "3", "미정", "교직"),
        fixtureCourse("0008-01", "토요일", "3", "토1,2,3", "교직"),
    }};

    QStringList found(const SearchQuery& query) const { return catalog.numbersFound(query); }

    // Every fixture course has the area 교직, so the area search alone returns all eight and the
    // extra filter in the options decides what drops out.
    QStringList areaSearchWith(const SearchOptions& extra) const {
        SearchOptions options = extra;
        options.areaText = QStringLiteral("교직");
        return found(areaSearchQuery(options).query);
    }
};

TEST_F(FiltersOnCatalog, ATakenCellLeavesOutOnlyTheCoursesUsingIt) {
    SearchOptions options;
    options.freeSlots = true;
    options.clashFilter = clashFilter(takenIn({{1, 2}}));
    const QStringList numbers = areaSearchWith(options);
    EXPECT_FALSE(numbers.contains("0001-01"));
    EXPECT_TRUE(numbers.contains("0002-01")); // (11,2)
    EXPECT_TRUE(numbers.contains("0003-01")); // (21,2)
    EXPECT_TRUE(numbers.contains("0007-01")); // no time
    EXPECT_EQ(numbers.size(), 7);
}

// The expectations imply that period p maps to row 2p+1 and Tuesday to column 3, so 화1 gives (3,3)
// and 수2 gives (5,4). All needs both cells and finds only 0004-01, while Any takes every course
// holding either one.
TEST_F(FiltersOnCatalog, AllAndAnyTimeSlotSearches) {
    SearchOptions options;
    options.timeSlotFilter = timeSlotFilter(markedIn({{3, 3}, {5, 4}}), TimeSlotJoin::All);
    EXPECT_EQ(found(timeSlotSearchQuery(options).query), QStringList{"0004-01"});

    options.timeSlotFilter = timeSlotFilter(markedIn({{3, 3}, {5, 4}}), TimeSlotJoin::Any);
    EXPECT_EQ(found(timeSlotSearchQuery(options).query),
              (QStringList{"0004-01", "0005-01", "0006-01"}));

    options.timeSlotFilter = timeSlotFilter(markedIn({{1, 2}}), TimeSlotJoin::All);
    EXPECT_EQ(found(timeSlotSearchQuery(options).query), QStringList{"0001-01"});

    // The Saturday course meets in rows 3 to 8 of column 7.
    options.timeSlotFilter = timeSlotFilter(markedIn({{3, 7}, {8, 7}, {9, 7}}), TimeSlotJoin::All);
    // Row 9 of column 7 is not used by the Saturday course, so the All search fails on it and
    // nothing is found.
    EXPECT_TRUE(found(timeSlotSearchQuery(options).query).isEmpty());
}

TEST_F(FiltersOnCatalog, DiradOzavKeepsTheWantedWeek) {
    SearchOptions options;
    // smartLife is set so that the smart-life filter takes part in the area search.
    options.smartLife = true;

    options.smartLifeFilter = smartLifeFilter(ticked({1}));
    EXPECT_EQ(areaSearchWith(options),
              (QStringList{"0004-01", "0005-01", "0006-01", "0007-01", "0008-01"}));

    options.smartLifeFilter = smartLifeFilter(ticked({14, 13}));
    // Boxes 14 and 13 keep credits 1 and 2, which are 0005-01 and 0004-01.
    EXPECT_EQ(areaSearchWith(options), (QStringList{"0004-01", "0005-01"}));

    options.smartLifeFilter = smartLifeFilter(ticked({16}));
    EXPECT_EQ(areaSearchWith(options), QStringList{"0006-01"});

    options.smartLifeFilter = smartLifeFilter(ticked({11}));
    EXPECT_FALSE(areaSearchWith(options).contains("0006-01"));

    // Keep mornings free: rows 1 to 6 of any day.
    options.smartLifeFilter = smartLifeFilter(ticked({7}));
    // 0001-01 uses row 1, 0004-01 and 0005-01 row 3, 0006-01 row 5 and 0008-01 rows 3 to 8. That
    // leaves the two later Monday courses and the one without time.
    EXPECT_EQ(areaSearchWith(options), (QStringList{"0002-01", "0003-01", "0007-01"}));
}

} // namespace
