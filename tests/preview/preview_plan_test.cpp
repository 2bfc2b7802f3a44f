/*
 * Tests planPreview, which turns a normalised time string, its rooms and a PreviewPolicy into
 * PreviewBlocks with a rectangle, caption, tooltip, tag and colour, or into no plan when the times
 * cannot be drawn. requestFor runs NormaliseTimeString first and feeds its text and group count
 * into both the request and previewPolicy, so planning always sees normalised input. expectBlocks
 * then checks that blocks take consecutive indices from FirstPreviewBlock and that previewCursor
 * sits at NoPreviewBlock plus the block count. Separate tests cover run splitting, rows shared
 * between DayGroups of one day, room re-captioning and the policy table.
 */
#include "preview/preview_plan.h"

#include "common/colours.h"
#include "preview/normalise_time_string.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

// A block as the tests state it: Left, Top, Height (Width is always 97) and its room.
struct Expected {
    int left;
    int top;
    int height;
    const char* room;
};

// The course name and number are fixed, so captions and tags can be compared with constants;
// roomText keeps the rooms as given, while normalisation only contributes the text and group
// count.
PreviewRequest requestFor(const char* time, const char* rooms, PreviewCaller caller) {
    const auto normalised = NormaliseTimeString(QString::fromUtf8(time), QString::fromUtf8(rooms));
    PreviewRequest request;
    request.timeString = normalised.text;
    request.groupCount = normalised.groupCount;
    request.courseNumber = QStringLiteral("CSE2010-01");
    request.courseName = QStringLiteral("자료구조");
    request.roomText = QString::fromUtf8(rooms);
    request.colour = IdleBlockColour;
    request.policy = previewPolicy(normalised.groupCount, caller);
    return request;
}

// The expectations follow left = 76 + 97 per day after Monday, top = 21 + 38 per period and 38 of
// height per period. For example, 토0-1.5 gives left 76 + 5 × 97 = 561, top 21 and height 1.5 × 38
// = 57.
void expectBlocks(const PreviewPlan& plan, const QList<Expected>& expected) {
    ASSERT_EQ(plan.blocks.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const PreviewBlock& block = plan.blocks[i];
        EXPECT_EQ(block.index, FirstPreviewBlock + i);
        EXPECT_EQ(block.rect.left(), expected[i].left);
        EXPECT_EQ(block.rect.top(), expected[i].top);
        EXPECT_EQ(block.rect.width(), 97);
        EXPECT_EQ(block.rect.height(), expected[i].height);
        // The caption is the course name, a carriage return, then the room assigned to that block.
        EXPECT_EQ(block.caption,
                  QStringLiteral("자료구조\r") + QString::fromUtf8(expected[i].room));
    }
    // The cursor advances once per block drawn, so an extra or missing block shows up here as well
    // as in the size check.
    EXPECT_EQ(plan.previewCursor(), NoPreviewBlock + expected.size());
}

struct GeometryCase {
    const char* time;
    const char* rooms;
    QList<Expected> blocks;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << '"' << c.time << "\" with rooms \"" << c.rooms << '"';
}

class PreviewGeometry : public ::testing::TestWithParam<GeometryCase> {};

// Both callers must give the same blocks, so the difference in their policies for one or three
// DayGroups never changes the geometry.
TEST_P(PreviewGeometry, DrawsOneBlockPerRunWithRooms) {
    const GeometryCase& c = GetParam();
    for (auto caller : {PreviewCaller::SearchResults, PreviewCaller::Favourites}) {
        const auto plan = planPreview(requestFor(c.time, c.rooms, caller));
        ASSERT_TRUE(plan);
        expectBlocks(*plan, c.blocks);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneToFiveDayGroups, PreviewGeometry,
    ::testing::Values(
        GeometryCase{"월1,2", "A101", {{76, 59, 76, "A101"}}},
        GeometryCase{"화5-2", "A101", {{173, 211, 76, "A101"}}},
        GeometryCase{"토0-1.5", "A101", {{561, 21, 57, "A101"}}},
        GeometryCase{"월3.5", "A101", {{76, 154, 38, "A101"}}},
        GeometryCase{"월1,2 수3,4", "A101", {{76, 59, 76, "A101"}, {270, 135, 76, "A101"}}},
        GeometryCase{"월1,3 금2-1.5",
                     "A101",
                     {{76, 59, 38, "A101"}, {76, 135, 38, "A101"}, {464, 97, 57, "A101"}}},
        // Rooms run out on the third block: the second is re-captioned with the first room.
        GeometryCase{
            "월1,3 금2", "A,B", {{76, 59, 38, "A"}, {76, 135, 38, "A"}, {464, 97, 38, "B"}}},
        GeometryCase{"월1,2 수3-1.5 금5,6,7",
                     "R1",
                     {{76, 59, 76, "R1"}, {270, 135, 57, "R1"}, {464, 211, 114, "R1"}}},
        GeometryCase{"월1,2 수3,4 금5",
                     "A,B,C",
                     {{76, 59, 76, "A"}, {270, 135, 76, "B"}, {464, 211, 38, "C"}}},
        GeometryCase{
            "월1,3 화2 수4",
            "R",
            {{76, 59, 38, "R"}, {76, 135, 38, "R"}, {173, 97, 38, "R"}, {270, 173, 38, "R"}}},
        GeometryCase{
            "월3 화3 수3 목3",
            "R",
            {{76, 135, 38, "R"}, {173, 135, 38, "R"}, {270, 135, 38, "R"}, {367, 135, 38, "R"}}},
        GeometryCase{"월1,2,5,6 화3 수3 토1,2,4,5",
                     "R",
                     {{76, 59, 76, "R"},
                      {76, 211, 76, "R"},
                      {173, 135, 38, "R"},
                      {270, 135, 38, "R"},
                      {561, 59, 76, "R"},
                      {561, 173, 76, "R"}}},
        GeometryCase{"월1 화2 수3 목4 금5",
                     "A,B",
                     {{76, 59, 38, "A"},
                      {173, 97, 38, "A"},
                      {270, 135, 38, "B"},
                      {367, 173, 38, "B"},
                      {464, 211, 38, "B"}}}));

// Fifteen runs use every block up to LastPreviewBlock; the last one is Friday period 5, at left
// 464 and top 21 + 5 × 38 = 211.
TEST(PreviewPlan, FiveGroupsOfThreeRunsFillEveryPreviewBlock) {
    const auto plan = planPreview(
        requestFor("월1,3,5 화1,3,5 수1,3,5 목1,3,5 금1,3,5", "R", PreviewCaller::Favourites));
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->blocks.size(), 15);
    EXPECT_EQ(plan->blocks.back().index, LastPreviewBlock);
    EXPECT_EQ(plan->previewCursor(), 80);
    EXPECT_EQ(plan->blocks.back().rect, QRect(464, 211, 97, 38));
}

// Each case uses SearchResults with a single room, so only the run splitting within one DayGroup
// decides the rectangles.
TEST(PreviewPlan, RunsOfOneDayGroup) {
    const struct {
        const char* time;
        QList<QRect> rects;
    } cases[] = {
        // Contiguous periods, in any order, make one run.
        {"수3,4,5", {QRect(270, 135, 97, 114)}},
        {"수5,3,4", {QRect(270, 135, 97, 114)}},
        // A break makes two; blocks come out top to bottom whatever the order written.
        {"수1,3", {QRect(270, 59, 97, 38), QRect(270, 135, 97, 38)}},
        {"월5,1", {QRect(76, 59, 97, 38), QRect(76, 211, 97, 38)}},
        {"월1,2,5,6", {QRect(76, 59, 97, 76), QRect(76, 211, 97, 76)}},
        // Four runs in one DayGroup: every run gets its block.
        {"금1,3,5,7",
         {QRect(464, 59, 97, 38), QRect(464, 135, 97, 38), QRect(464, 211, 97, 38),
          QRect(464, 287, 97, 38)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const auto plan = planPreview(requestFor(c.time, "R", PreviewCaller::SearchResults));
        ASSERT_TRUE(plan);
        QList<QRect> rects;
        for (const PreviewBlock& block : plan->blocks)
            rects << block.rect;
        EXPECT_EQ(rects, c.rects);
        EXPECT_EQ(plan->previewCursor(), NoPreviewBlock + c.rects.size());
    }
}

// Each DayGroup takes the next room in order: 화1 takes R1, 월3-1 takes R2 and the two runs of 월1,5
// follow. The 월1 run lands in row 59, above 월3's 135, yet it is drawn after it because the blocks
// follow the DayGroup order.
TEST(PreviewPlan, DayGroupsOfOneDayDrawTheirOwnRuns) {
    // Different rooms keep two Monday DayGroups apart; neither joins the other's rows, so no
    // block covers another.
    const auto plan =
        planPreview(requestFor("화1 월3-1 월1,5", "R1,R2,R3", PreviewCaller::SearchResults));
    ASSERT_TRUE(plan);
    // The fourth block runs out of rooms and re-captions the third.
    expectBlocks(
        *plan, {{173, 59, 38, "R1"}, {76, 135, 38, "R2"}, {76, 59, 38, "R2"}, {76, 211, 38, "R3"}});
    // After that re-captioning, the room text kept by the plan is expected to differ from the
    // R1,R2,R3 that was passed in.
    EXPECT_EQ(plan->rooms.roomText(), QStringLiteral("R1,R1,R2,R3,R2"));
}

TEST(PreviewPlan, RowsOfAnEarlierDayGroupOfTheSameDayAreNotDrawnAgain) {
    // Placement draws these courses the same way: a later DayGroup's rows that an earlier one
    // of its day covers stay with the earlier block.
    const struct {
        const char* time;
        const char* rooms;
        QList<Expected> blocks;
    } cases[] = {
        {"월1,2 월2,3", "A,B", {{76, 59, 76, "A"}, {76, 135, 38, "B"}}},
        {"월2,3 월1,2", "A,B", {{76, 97, 76, "A"}, {76, 59, 38, "B"}}},
        {"월1 월1", "A,B", {{76, 59, 38, "A"}}},
        {"수1-3 화1 수2", "A,B,C", {{270, 59, 114, "A"}, {173, 59, 38, "B"}}},
    };
    // 월1 월1 leaves the second DayGroup nothing to draw, so one block results; in 수1-3 화1 수2, the
    // 수2 rows already lie inside 수1-3, so only two blocks appear.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const auto plan = planPreview(requestFor(c.time, c.rooms, PreviewCaller::SearchResults));
        ASSERT_TRUE(plan);
        expectBlocks(*plan, c.blocks);
    }
}

// The tooltip is the course number followed by two spaces, while the tag drops the dot and ends
// with one space; the requested colour passes through unchanged.
TEST(PreviewPlan, BlocksCarryKeyTagAndColour) {
    PreviewRequest request = requestFor("월1,2", "A101", PreviewCaller::SearchResults);
    request.courseNumber = QStringLiteral("99.999001");
    request.colour = ClashPreviewColour;
    const auto plan = planPreview(request);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->blocks.size(), 1);
    EXPECT_EQ(plan->blocks[0].toolTip, QStringLiteral("99.999001  "));
    EXPECT_EQ(plan->blocks[0].tag, QStringLiteral("99999001 "));
    EXPECT_EQ(plan->blocks[0].colour, ClashPreviewColour);
}

// The expected periods 4, 6, 8, 10 and 12 give tops 21 + 38 × 4 = 173, then 249, 325, 401 and 477,
// each one period high. Only periods 1 and 2 join into the 76-high first block.
TEST(PreviewPlan, SixOrMoreDayGroupsAreReadAsOneDayGroup) {
    // The whole text is one DayGroup in Monday's column with the periods 1, 2, 4, 6, 8, 10, 12.
    const auto plan = planPreview(
        requestFor("월1,2 화3,4 수5,6 목7,8 금9,10 토11,12", "R", PreviewCaller::Favourites));
    ASSERT_TRUE(plan);
    QList<QRect> rects;
    for (const PreviewBlock& block : plan->blocks)
        rects << block.rect;
    EXPECT_EQ(rects, QList<QRect>({QRect(76, 59, 97, 76), QRect(76, 173, 97, 38),
                                   QRect(76, 249, 97, 38), QRect(76, 325, 97, 38),
                                   QRect(76, 401, 97, 38), QRect(76, 477, 97, 38)}));
}

TEST(PreviewPlan, UndrawableTimesHaveNoPlan) {
    const char* times[] = {
        "월x",                                     // a period without a number
        "월1,2,",                                  // an empty period
        "월1 일2",                                 // a DayGroup without a day letter
        "월13-2",                                  // rows past the timetable
        "월5-0",                                   // no row at all
        "월 화",                                   // nothing left after the normalisation
        "월1,3,5,7 화1,3,5,7 수1,3,5,7 목1,3,5,7", // more runs than PreviewBlocks
    };
    // The last case needs sixteen runs, one more than the fifteen blocks that the five-group test
    // fills.
    for (const char* time : times) {
        SCOPED_TRACE(time);
        EXPECT_FALSE(planPreview(requestFor(time, "A,B", PreviewCaller::SearchResults)));
    }
}

// The text holds only two DayGroups, but the request claims three; a plan must not be made from
// that mismatch.
TEST(PreviewPlan, TooFewDayGroupsHaveNoPlan) {
    PreviewRequest request = requestFor("월1 화2", "R", PreviewCaller::SearchResults);
    request.groupCount = 3;
    request.policy = previewPolicy(3, PreviewCaller::SearchResults);
    EXPECT_FALSE(planPreview(request));
}

// Every row uses WholeText for zero, one or six DayGroups and EachGroup for two to five. The flag
// is always true for Favourites, while for SearchResults it is false at zero, one, three and six
// DayGroups.
TEST(PreviewPolicy, TableByDayGroupsAndList) {
    using S = GroupSource;
    const struct {
        int groups;
        PreviewPolicy search;
        PreviewPolicy favourites;
    } table[] = {
        {0, {S::WholeText, false}, {S::WholeText, true}},
        {1, {S::WholeText, false}, {S::WholeText, true}},
        {2, {S::EachGroup, true}, {S::EachGroup, true}},
        {3, {S::EachGroup, false}, {S::EachGroup, true}},
        {4, {S::EachGroup, true}, {S::EachGroup, true}},
        {5, {S::EachGroup, true}, {S::EachGroup, true}},
        {6, {S::WholeText, false}, {S::WholeText, true}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.groups);
        EXPECT_EQ(previewPolicy(row.groups, PreviewCaller::SearchResults), row.search);
        EXPECT_EQ(previewPolicy(row.groups, PreviewCaller::Favourites), row.favourites);
    }
}

} // namespace
