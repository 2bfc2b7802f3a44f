/*
 * Checks the start-up helpers that need no window: picking a timetable path from the command line,
 * counting a catalog's age in calendar days, labelling the timetable's rows, and building the
 * window caption, with the catalog year and term, from a load record.
 */
#include "app/catalog_age.h"
#include "app/command_line.h"
#include "app/window_title.h"
#include "common/row_labels.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OnlyALineEndingInDotTvlNamesATimetable) {
    EXPECT_EQ(app::commandLineTimetable({"/home/a/시간표.tvl"}), "/home/a/시간표.tvl");
    // A path split at its blanks is the whole command line again.
    EXPECT_EQ(app::commandLineTimetable({"/home/a/my", "plan.tvl"}), "/home/a/my plan.tvl");
    // Only a result ending in lowercase ".tvl" is a timetable. A quoted path ends in a quote, and
    // an upper-case extension, no arguments or a lone option also give nullopt.
    EXPECT_EQ(app::commandLineTimetable({"\"/home/a/plan.tvl\""}), std::nullopt);
    EXPECT_EQ(app::commandLineTimetable({"/home/a/plan.TVL"}), std::nullopt);
    EXPECT_EQ(app::commandLineTimetable({}), std::nullopt);
    EXPECT_EQ(app::commandLineTimetable({"-x"}), std::nullopt);
}

TEST(CatalogAge, CountsDayBoundaries) {
    const QDate today(2014, 3, 9);
    // Only dates count: one second before midnight yesterday is still 1 day. A date in the future
    // gives a negative age (March 20 is 11 days after March 9).
    EXPECT_EQ(app::catalogAgeDays("2014-03-08 오후 11:59:59", today), 1);
    EXPECT_EQ(app::catalogAgeDays("2014-03-07 오전 12:00:00", today), 2);
    EXPECT_EQ(app::catalogAgeDays("2014-03-06 오후 3:04:05", today), 3);
    EXPECT_EQ(app::catalogAgeDays("2014-03-20 오전 9:00:00", today), -11);
    // A date in any other order, or an empty text, gives nullopt.
    EXPECT_EQ(app::catalogAgeDays("03/06/2014 오후 3:04:05", today), std::nullopt);
    EXPECT_EQ(app::catalogAgeDays("", today), std::nullopt);
}

TEST(RowLabels, PeriodAndClockLabels) {
    // As these cases show, odd rows name periods, starting at 0교시 (row 15 is period 7). Even rows
    // show a clock time, the one clockLabel gives for the row before.
    EXPECT_EQ(rowlabels::periodLabel(1), "0교시");
    EXPECT_EQ(rowlabels::periodLabel(2), "08:00");
    EXPECT_EQ(rowlabels::periodLabel(15), "7교시");
    EXPECT_EQ(rowlabels::periodLabel(27), "13교시");
    EXPECT_EQ(rowlabels::periodLabel(28), "21:00");
    // clockLabel starts at 08:00 on row 1 and adds 30 minutes a row, so row 28 is 27 steps on, at
    // 21:30.
    EXPECT_EQ(rowlabels::clockLabel(1), "08:00");
    EXPECT_EQ(rowlabels::clockLabel(2), "08:30");
    EXPECT_EQ(rowlabels::clockLabel(28), "21:30");
}

// One load record and the caption, catalog year and term expected from it.
struct TitleCase {
    QString log;
    QString caption;
    QString year;
    QString term;
};

// Each caption keeps the year and term, followed by the record's last track. Terms 5 and 6 are
// shown as the summer and winter seasonal terms. 의학계열 adds no track text, and an unknown term text
// such as X is passed through.
TEST(WindowTitle, NamesYearSemesterAndTrack) {
    const QString head = QStringLiteral("Tavelor 1.1C (모랜캠퍼스) - [");
    const std::vector<TitleCase> cases{
        {"2014 1학기 공통교양 - 언어와 문화 (모랜) - 비공학계열", head + "2014년 1학기] 비공학계열",
         "2014", "1"},
        {"2014 2학기 전공 - 기계공학과 (서울) - 공학계열", head + "2014년 2학기] 공학계열", "2014",
         "2"},
        {"2014 하계 계절학기 공통교양 - 글쓰기 (모랜) - 건축학계열",
         head + "2014년 하계 계절학기] 건축학계열", "2014", "5"},
        {"2013 동계 계절학기 교직 (모랜) - 공학계열", head + "2013년 동계 계절학기] 공학계열",
         "2013", "6"},
        {"2014 1학기 교직 (모랜) - 의학계열", head + "2014년 1학기]", "2014", "1"},
        {"2014 X학기 교직 (모랜) - 비공학계열", head + "2014년 X학기] 비공학계열", "2014", "X"},
    };
    for (const TitleCase& c : cases) {
        const auto title = windowtitle::fromLoadRecord(c.log);
        ASSERT_TRUE(title) << c.log.toStdString();
        EXPECT_EQ(title->caption, c.caption);
        EXPECT_EQ(title->catalogYear, c.year);
        EXPECT_EQ(title->catalogTerm, c.term);
    }
    // A record with nothing but a year gives no title.
    EXPECT_EQ(windowtitle::fromLoadRecord("2014"), std::nullopt);
}

} // namespace
