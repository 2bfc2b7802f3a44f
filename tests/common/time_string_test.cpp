/*
 * Tests the parser for timetable time texts. parseTimeString splits a text at spaces into day
 * groups, each a weekday letter followed by periods given as a comma list or as a start and
 * length. It reports the text as timed, untimed or invalid. For a timed text, each group gives its
 * column, whether it used the start-and-length form, and the rows it covers in written order.
 * parseDayGroup parses one group, dayColumn and dayLetter map 월 to 토 onto columns 2 to 7, and
 * rowRuns merges a group's rows into stretches of consecutive rows.
 */
#include "common/time_string.h"

#include <gtest/gtest.h>

namespace {

struct ExpectedGroup {
    int column;
    bool startLength;
    QList<int> rows;
};

struct TimeStringCase {
    const char* text;
    ParsedTimeString::Kind kind;
    QList<ExpectedGroup> groups;
};

// Lets gtest show a failing parameter by its text.
void PrintTo(const TimeStringCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TimeStringParse : public ::testing::TestWithParam<TimeStringCase> {};

TEST_P(TimeStringParse, GivesKindColumnsAndRows) {
    const TimeStringCase& c = GetParam();
    const ParsedTimeString parsed = parseTimeString(QString::fromUtf8(c.text));
    // The kind and the group count are asserted first so the loop never indexes past either list.
    ASSERT_EQ(parsed.kind, c.kind);
    ASSERT_EQ(parsed.groups.size(), c.groups.size());
    for (qsizetype i = 0; i < c.groups.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parsed.groups[i].column, c.groups[i].column);
        EXPECT_EQ(parsed.groups[i].startLength, c.groups[i].startLength);
        EXPECT_EQ(parsed.groups[i].rows, c.groups[i].rows);
    }
}

using K = ParsedTimeString::Kind;

// In these cases period p covers rows 2p + 1 and 2p + 2. A start s with length l covers rows from
// 2s + 1 to 2(s + l), each end rounded half to even. So 화5-2 gives rows 11 to 14, and 수1.25-1 runs
// from 3.5, rounded to 4, up to 4.5, also 4. Row 28 is the last, so 금13 fits while 화14 and 월13-2
// do not.
INSTANTIATE_TEST_SUITE_P(
    Forms, TimeStringParse,
    ::testing::Values(
        TimeStringCase{"화5-2", K::Timed, {{3, true, {11, 12, 13, 14}}}},
        TimeStringCase{"화5,6,7", K::Timed, {{3, false, {11, 12, 13, 14, 15, 16}}}},
        TimeStringCase{"토0-1.5", K::Timed, {{7, true, {1, 2, 3}}}},
        TimeStringCase{"월5.5-1", K::Timed, {{2, true, {12, 13}}}},
        TimeStringCase{"수1.5-1", K::Timed, {{4, true, {4, 5}}}},
        // Rows that fall on a half round to the even row.
        TimeStringCase{"수1.25-1", K::Timed, {{4, true, {4}}}},
        TimeStringCase{"화10,11", K::Timed, {{3, false, {21, 22, 23, 24}}}},
        TimeStringCase{"금13", K::Timed, {{6, false, {27, 28}}}},
        // A list keeps its written order; a period listed twice stays twice.
        TimeStringCase{"목5,1,5", K::Timed, {{5, false, {11, 12, 3, 4, 11, 12}}}},
        // A start and a length inside a list keeps every row it covers.
        TimeStringCase{"월5-3,8", K::Timed, {{2, false, {11, 12, 13, 14, 15, 16, 17, 18}}}},
        TimeStringCase{
            "월1,2 수3,4", K::Timed, {{2, false, {3, 4, 5, 6}}, {4, false, {7, 8, 9, 10}}}},
        TimeStringCase{"월1,2 화1,2 수1,2 목1,2 금1,2",
                       K::Timed,
                       {{2, false, {3, 4, 5, 6}},
                        {3, false, {3, 4, 5, 6}},
                        {4, false, {3, 4, 5, 6}},
                        {5, false, {3, 4, 5, 6}},
                        {6, false, {3, 4, 5, 6}}}},
        TimeStringCase{
            "  화5-2   토0-1.5 ", K::Timed, {{3, true, {11, 12, 13, 14}}, {7, true, {1, 2, 3}}}},
        TimeStringCase{"null", K::Untimed, {}}, TimeStringCase{"NULL", K::Untimed, {}},
        TimeStringCase{"Null", K::Untimed, {}}, TimeStringCase{"미정", K::Untimed, {}},
        TimeStringCase{" ", K::Untimed, {}}, TimeStringCase{"", K::Untimed, {}},
        // Rows past the last row of the timetable.
        TimeStringCase{"월13-2", K::Invalid, {}}, TimeStringCase{"화14", K::Invalid, {}},
        TimeStringCase{"목13.5", K::Invalid, {}},
        // No day letter, or a Sunday.
        TimeStringCase{"일3", K::Invalid, {}}, TimeStringCase{"3-2", K::Invalid, {}},
        // One bad group spoils the whole text, whatever its position.
        TimeStringCase{"월1,2 일3", K::Invalid, {}}, TimeStringCase{"월1 미정", K::Invalid, {}},
        // Periods without a number, or covering no row.
        TimeStringCase{"월", K::Invalid, {}}, TimeStringCase{"월1,2,", K::Invalid, {}},
        TimeStringCase{"월x", K::Invalid, {}}, TimeStringCase{"월5-", K::Invalid, {}},
        TimeStringCase{"월5-0", K::Invalid, {}}, TimeStringCase{"월-2", K::Invalid, {}},
        TimeStringCase{"월99999999999999999999999", K::Invalid, {}}));

TEST(TimeString, GroupKeepsTextAndDay) {
    const auto group = parseDayGroup(QStringLiteral("목5,6"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->text, QStringLiteral("목5,6"));
    EXPECT_EQ(group->day, QChar(u'목'));
    EXPECT_EQ(group->column, 5);
}

TEST(TimeString, DayLettersAndColumnsMatch) {
    const QString days = QStringLiteral("월화수목금토");
    for (int i = 0; i < days.size(); ++i) {
        EXPECT_EQ(dayColumn(days[i]), i + 2);
        EXPECT_EQ(dayLetter(i + 2), days[i]);
    }
    // Sunday has no column, and dayLetter gives a null character outside columns 2 to 7.
    EXPECT_FALSE(dayColumn(u'일'));
    EXPECT_TRUE(dayLetter(1).isNull());
    EXPECT_TRUE(dayLetter(8).isNull());
}

TEST(TimeString, RunsAreStretchesOfConsecutiveRows) {
    const struct {
        const char* text;
        QList<RowRun> runs;
    } cases[] = {
        {"수3,4,5", {{7, 12}}},
        {"화1,3", {{3, 4}, {7, 8}}},
        {"목1,3,5,7", {{3, 4}, {7, 8}, {11, 12}, {15, 16}}},
        {"월5,1,2", {{3, 6}, {11, 12}}},
        {"월1,1,2", {{3, 6}}},
        {"토0-1.5", {{1, 3}}},
        {"월5-3,9", {{11, 16}, {19, 20}}},
    };
    // Runs are {first, last} rows in ascending order with duplicates merged: 월5,1,2 covers rows
    // 11, 12 and 3 to 6, giving {3, 6} then {11, 12}.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto group = parseDayGroup(QString::fromUtf8(c.text));
        ASSERT_TRUE(group);
        EXPECT_EQ(rowRuns(*group), c.runs);
    }
}

} // namespace
