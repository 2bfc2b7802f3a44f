#include "preview/normalise_time_string.h"

#include <gtest/gtest.h>

using preview::NormaliseTimeString;

namespace {

struct NormaliseCase {
    const char* time;
    const char* rooms;
    const char* expected;
    int groupCount;
};

void PrintTo(const NormaliseCase& c, std::ostream* os) {
    *os << '"' << c.time << "\" with rooms \"" << c.rooms << '"';
}

class Normalise : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(Normalise, GivesTextAndGroupCount) {
    const NormaliseCase& c = GetParam();
    const auto result = NormaliseTimeString(QString::fromUtf8(c.time), QString::fromUtf8(c.rooms));
    EXPECT_EQ(result.text, QString::fromUtf8(c.expected));
    EXPECT_EQ(result.groupCount, c.groupCount);
}

INSTANTIATE_TEST_SUITE_P(
    SameDayJoins, Normalise,
    ::testing::Values(
        // One room for two DayGroups: the day's lists join.
        NormaliseCase{"월1,2 월3,4", "A101", "월1,2,3,4", 1},
        // One room per DayGroup: different rooms keep them apart, equal rooms join them.
        NormaliseCase{"월1-2 월5-2", "A101,B202", "월1-2 월5-2", 2},
        NormaliseCase{"월1-2 월5-2", "A101,A101", "월1,2,5,6", 1},
        NormaliseCase{"월1,2 월3", "A,B", "월1,2 월3", 2},
        NormaliseCase{"월1,2 화3 월5-2", "A,B,A", "월1,2,5,6 화3", 2},
        // The joined DayGroup takes the place of the first of its parts.
        NormaliseCase{"월1 화2 월3", "A101", "월1,3 화2", 2},
        NormaliseCase{"월1 화2 월3 화4", "A", "월1,3 화2,4", 2},
        // Empty parts from extra blanks are dropped.
        NormaliseCase{"월1  화2", "A101", "월1 화2", 2}, NormaliseCase{"월1,2 ", "A", "월1,2", 1},
        // Nothing left to show: the text stays as it was.
        NormaliseCase{"월 화", "A", "월 화", 0}));

INSTANTIATE_TEST_SUITE_P(
    StartLengthInsideLists, Normalise,
    ::testing::Values(
        // Every row of the start and length stays covered.
        NormaliseCase{"월5-3 월8", "A", "월5,6,7,8", 1},
        NormaliseCase{"월5-3,7", "A", "월5,6,7,7", 1},
        NormaliseCase{"화5.5-2,8", "A", "화5.5,6.5,8", 1},
        // An odd number of rows ends on a half period; a single row cannot be a period.
        NormaliseCase{"월5-1.5 월8", "A", "월5,5.5,8", 1},
        NormaliseCase{"월5-0.5 월8", "A", "월5-0.5,8", 1},
        // A start and a length on its own keeps its form.
        NormaliseCase{"화5-2", "A", "화5-2", 1},
        NormaliseCase{"월5-2 화1-2", "A", "월5-2 화1-2", 2},
        NormaliseCase{"토0-1.5", "A", "토0-1.5", 1}, NormaliseCase{"수3,4,5", "A", "수3,4,5", 1}));

INSTANTIATE_TEST_SUITE_P(LatePeriods, Normalise,
                         ::testing::Values(NormaliseCase{"화14,15", "A", "화13,13", 1},
                                           NormaliseCase{"목13.5-1", "A", "목13-1", 1},
                                           NormaliseCase{"금14.5-1", "A", "금13-1", 1},
                                           NormaliseCase{"금12,13.5", "A", "금12,13", 1},
                                           NormaliseCase{"수16,17", "A", "수13,13", 1},
                                           // A joined range running past period 13 lands on it.
                                           NormaliseCase{"월12-3 월1", "A", "월12,13,13,1", 1},
                                           NormaliseCase{"수9-1.5", "A", "수9-1.5", 1}));

INSTANTIATE_TEST_SUITE_P(NoTimes, Normalise,
                         ::testing::Values(NormaliseCase{"null", "A", "null", 1},
                                           NormaliseCase{"Null", "", "Null", 1},
                                           NormaliseCase{"미정", "A", "미정", 1},
                                           NormaliseCase{"", "A", "", 0}));

TEST(NormaliseRooms, CountsCommaSeparatedParts) {
    EXPECT_EQ(NormaliseTimeString(QStringLiteral("월1"), QString()).roomCount, 0);
    EXPECT_EQ(NormaliseTimeString(QStringLiteral("월1"), QStringLiteral(" ")).roomCount, 1);
    EXPECT_EQ(NormaliseTimeString(QStringLiteral("월1"), QStringLiteral("A,B,C")).roomCount, 3);
}

} // namespace
