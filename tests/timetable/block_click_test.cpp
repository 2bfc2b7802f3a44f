/*
 * Tests how a click on a timetable block is resolved and when a new user-defined block may be
 * entered. A click either adds the course shown in the preview, shows the timetable entry of the
 * clicked block's course with a point for its menu, or finds no entry. The entry check looks only
 * at how many codes UserBlockSlots marks as used.
 */
#include "timetable/block_click.h"

#include "support/scripted_message_boxes.h"
#include "timetable/add_messages.h"
#include "timetable_fixture.h"

#include <gtest/gtest.h>

using namespace timetable;
using namespace timetabletest;

namespace {

TEST(BlockClick, PreviewBlocksAddTheShownCourse) {
    const TimetableState state;
    // With an empty state, indices 65, 66 and 80 still resolve to AddShownCourse, so these indices
    // need no course behind them.
    for (int index : {65, 66, 80})
        EXPECT_EQ(blockClick(state, index, 0).kind, BlockClick::AddShownCourse) << index;
}

TEST(BlockClick, CourseBlockShowsTheFirstEntryOfItsCourseWithTheMenuBesideIt) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    const auto userBlock = courseRow("99.999001", "화1", " ", "동아리", "0학점");
    ASSERT_TRUE(
        addCourse(state, selectedFrom(courseRow("CSE1010-01", "월5-2", "A")), firstFreeColour())
            .added);
    ASSERT_TRUE(addCourse(state, selectedFrom(userBlock), firstFreeColour()).added);
    // A second row with the same number: the first one is shown.
    state.timetableList.append(state.timetableList.front());

    // Monday's block (Left 76, Top 211) on a surface whose top is 100.
    EXPECT_EQ(blockClick(state, 1, 100), (BlockClick{BlockClick::ShowEntry, 0, QPoint(146, 331)}));
    // Block 2 belongs to the user-defined row added second, so it shows entry 1.
    EXPECT_EQ(blockClick(state, 2, 100), (BlockClick{BlockClick::ShowEntry, 1, QPoint(243, 179)}));

    // A course whose entry is gone.
    state.timetableList.clear();
    // Only the list is cleared and the blocks stay, so block 1 is still found but no row carries
    // its number.
    EXPECT_EQ(blockClick(state, 1, 100).kind, BlockClick::NoEntry);
}

TEST(UserBlockEntry, OpensWhileACodeIsFree) {
    UserBlockSlots userBlocks;
    for (int code = 1; code <= 9; ++code)
        userBlocks.setUsed(code, true);
    // Nine used codes still allow an entry; the tenth turns the answer into a refusal carrying
    // text and title.
    EXPECT_FALSE(userBlockEntryRefusal(userBlocks));
    userBlocks.setUsed(10, true);
    const auto refusal = userBlockEntryRefusal(userBlocks);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text,
              QStringLiteral("사용자 정의 시간대는 10개를 초과하여 입력하실 수 없습니다."));
    EXPECT_EQ(refusal->title, QStringLiteral("입력 오류"));
}

} // namespace
