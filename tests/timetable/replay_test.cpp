/*
 * Tests replayTimetable, which adds saved course-list rows to a TimetableState in their saved
 * order and reports the indices of the rows it refused. ScriptedMessageBoxes answers each prompt
 * with the next queued answer and records every box shown, so a test queues one answer for each
 * prompt it expects and then checks the texts. noColourDraw fails the test on any colour draw,
 * which lets a case show that a saved colour was kept rather than drawn.
 */
#include "timetable/replay.h"

#include "support/scripted_message_boxes.h"
#include "timetable/add_messages.h"
#include "timetable/colour_draw.h"
#include "timetable_fixture.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace timetable;
using namespace timetabletest;
using platform::MsgAnswer;

namespace {

// Overwrites the first data slot, which these tests read back as the row's block colour; 0 there
// is a row without a colour.
CourseListRow withColour(CourseListRow row, quint32 colour) {
    row.data[0] = qint32(colour);
    return row;
}

// Rows 1 and 2 are refused: row 1 repeats row 0, and row 2 wants 월2, which row 0 already holds
// through 월1,2.
TEST(ReplayTimetable, RefusedRowsAreLeftOutAndTheTimetableCountsAsChanged) {
    const auto first = withColour(courseRow("CSE1010-01", "월1,2", "R1"), 0x111111);
    const auto twice = first;
    const auto clash = courseRow("CSE2020-01", "월2", "R2");
    const auto untimed = courseRow("GEN1010-01", "null", "R3", "교양세미나", "1학점");
    const auto userBlock =
        withColour(courseRow("99.999002", "토3", " ", "동아리", "0학점"), 0x222222);
    const auto rooms = withColour(courseRow("MAT1010-01", "화1,3 수2 금4", "A,B,C"), 0x333333);
    const QList<CourseListRow> rows{first, twice, clash, untimed, userBlock, rooms};

    testsupport::ScriptedMessageBoxes boxes;
    // One answer per prompt, in order: Ok to the duplicate, Ok to the clash, Yes to put the
    // untimed course in without a time.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok).expect(MsgAnswer::Yes);
    TimetableState state;
    const ReplayResult replay = replayTimetable(state, rows, noColourDraw());

    EXPECT_EQ(replay.refusedRows, QList<int>({1, 2}));
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[0].text, messages::alreadyAdded().text);
    EXPECT_EQ(boxes.calls()[1].text, messages::timeTaken().text);
    EXPECT_EQ(boxes.calls()[2].title, QStringLiteral("강제 입력 확인"));

    // The placed rows stay as they were saved, in their order.
    EXPECT_EQ(state.listRows(), QList<CourseListRow>({first, untimed, userBlock, rooms}));
    // Three courses from four placed rows, since the user block is not counted as a course.
    EXPECT_EQ(state.courseCount, 3);
    // Credits add each placed row's text: 3 + 1 + 0 + 3 = 7, the user block's 0학점 included.
    EXPECT_EQ(state.creditTotal, 3 + 1 + 0 + 3);
    // The replayed code 99.999002 takes slot 2 while slot 1 stays untaken, so the next code
    // offered is still 001.
    EXPECT_TRUE(state.userBlockSlots.used(2));
    EXPECT_EQ(state.nextUserBlockCode, QStringLiteral("001"));
    EXPECT_TRUE(state.timetableModified);

    // Each row keeps its colour; the rooms are taken afresh from the row.
    QMap<QString, QList<quint32>> colours;
    QStringList roomsShown;
    // Visible blocks are grouped by tool tip, the course number followed by two spaces; for the
    // MAT row, the caption text after its first carriage return is the room.
    for (const CourseBlock& block : state.blocks) {
        if (!block.visible)
            continue;
        colours[block.toolTip].append(block.colour);
        if (block.toolTip.startsWith(u"MAT"))
            roomsShown << block.caption.section(u'\r', 1);
    }
    EXPECT_EQ(colours.value("CSE1010-01  "), QList<quint32>({0x111111}));
    EXPECT_EQ(colours.value("99.999002  "), QList<quint32>({0x222222}));
    // 화1,3 수2 금4 gives four blocks but only three rooms: 화1 A, 화3 B, 수2 C, and 금4 takes C again,
    // the last room repeated.
    EXPECT_EQ(colours.value("MAT1010-01  "), QList<quint32>(4, 0x333333));
    EXPECT_EQ(roomsShown, QStringList({"A", "B", "C", "C"}));
    EXPECT_FALSE(colours.contains("CSE2020-01  "));
    // One block for 월1,2 (its colour list holds one entry), one for 토3 and four for MAT make 6;
    // the refused clash places none.
    EXPECT_EQ(state.placedBlockCount, 6);
}

// With every row placed and no prompt shown, the replay leaves the modified flag clear.
TEST(ReplayTimetable, TimetableWithEveryRowPlacedIsUnchanged) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    const QList<CourseListRow> rows{courseRow("CSE1010-01", "월1", "R1"),
                                    courseRow("CSE2020-01", "월2", "R2")};
    const ReplayResult replay = replayTimetable(state, rows, noColourDraw());
    EXPECT_TRUE(replay.refusedRows.isEmpty());
    EXPECT_EQ(state.listRows(), rows);
    EXPECT_EQ(state.timetableEntryCount(), 2);
    EXPECT_FALSE(state.timetableModified);
    EXPECT_TRUE(boxes.calls().empty());
}

// A saved row without a colour (0, black) would be unreadable, whether a course or a user
// block: its blocks get a colour drawn as any add draws one, and its row keeps it. A row with
// a colour keeps it without a draw.
TEST(ReplayTimetable, TimedRowWithoutColourGetsADrawnOne) {
    // With no block shown every draw is free: the fourth is drawn.
    const quint32 drawn = BlockPalette::defaults().colour(paletteIndexOfDraw(4));
    // A drawn colour of 0 would make each row's two cases indistinguishable.
    ASSERT_NE(drawn, 0u);
    AddContext fourthDraw = firstFreeColour();
    // Returning 3 makes this context's draw the fourth one, matching drawn.
    fourthDraw.random = [](int) { return 3; };
    const auto course = courseRow("CSE2020-01", "화2", "R2");
    const auto userBlock = courseRow("99.999001", "토3", " ", "동아리", "0학점");
    const struct {
        const char* what;
        CourseListRow row;
        quint32 colour;
    } cases[] = {
        {"course without a colour", withColour(course, 0), drawn},
        {"course with its colour", withColour(course, 0x111111), 0x111111},
        {"user block without a colour", withColour(userBlock, 0), drawn},
        {"user block with its colour", withColour(userBlock, 0x222222), 0x222222},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedMessageBoxes boxes;
        TimetableState state;
        const ReplayResult replay =
            replayTimetable(state, {c.row}, c.colour == drawn ? fourthDraw : noColourDraw());
        ASSERT_TRUE(replay.refusedRows.isEmpty());
        QList<quint32> colours;
        for (const CourseBlock& block : state.blocks) {
            if (block.visible)
                colours << block.colour;
        }
        EXPECT_EQ(colours, QList<quint32>({c.colour}));
        // The stored row carries the block's colour: for a row saved with 0 this is the drawn
        // colour, not the saved 0.
        EXPECT_EQ(state.listRows(), QList<CourseListRow>({withColour(c.row, c.colour)}));
        // Filling in a missing colour does not mark the timetable modified.
        EXPECT_FALSE(state.timetableModified);
        EXPECT_TRUE(boxes.calls().empty());
    }
}

// An untimed row has no block to colour: it goes in as saved, colour 0 and all.
TEST(ReplayTimetable, UntimedRowKeepsItsColourZero) {
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Yes); // the course goes in without time
    const auto untimed = withColour(courseRow("GEN1010-01", "null", "R3"), 0);
    TimetableState state;
    ASSERT_TRUE(replayTimetable(state, {untimed}, noColourDraw()).refusedRows.isEmpty());
    EXPECT_EQ(state.listRows(), QList<CourseListRow>({untimed}));
    // An untimed row places no block, so nothing is coloured and no draw is tried.
    EXPECT_EQ(state.placedBlockCount, 0);
}

TEST(ReplayTimetable, CourseLimitHoldsDuringTheReplay) {
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    QList<CourseListRow> rows;
    for (int course = 0; course < 16; ++course) {
        // course % 6 picks one of six day letters and course / 6 the period, so every row gets its
        // own slot; course 7, for example, gets dayLetter(3) and period 1. Since no clash is
        // possible, only the limit can refuse row 15, the sixteenth.
        const QString time = dayLetter(2 + course % 6) + QString::number(course / 6);
        rows << courseRow(QStringLiteral("CSE%1-01").arg(course), time, "R1");
    }
    TimetableState state;
    const ReplayResult replay = replayTimetable(state, rows, noColourDraw());
    EXPECT_EQ(replay.refusedRows, QList<int>({15}));
    EXPECT_EQ(boxes.calls().at(0).text, messages::courseLimit().text);
    // The refused sixteenth row leaves 15 counted courses and 15 entries.
    EXPECT_EQ(state.courseCount, 15);
    EXPECT_EQ(state.timetableEntryCount(), 15);
}

} // namespace
