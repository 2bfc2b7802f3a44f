/*
 * Tests addCourse. It takes a TimetableState, an AddRequest built from a course row by shownAs or
 * selectedFrom, and an AddContext carrying the colour draw. It either writes the course into the
 * state or returns a message, in which case the state must still compare equal to its earlier
 * copy. The tests check the drawn blocks' rectangles and room lines, occupancy grid cells, the new
 * timetable-list row, counts and credit total, user-block codes, and the confirmation boxes for
 * courses without usable time. The last test covers catalogSemesterStamp.
 */
#include "timetable/add_course.h"

#include "support/scripted_message_boxes.h"
#include "timetable/add_messages.h"
#include "timetable_fixture.h"

#include <QRect>
#include <gtest/gtest.h>

using namespace timetable;
using namespace timetabletest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

const QString Number = QStringLiteral("CSE2010-01");
// The occupancy grid holds the course number followed by one space.
const QString Key = QStringLiteral("CSE2010-01 ");

// One drawn block, compared with the defaulted ==. PrintTo makes a failing EXPECT_EQ show its
// position, size and room.
struct DrawnBlock {
    QRect rect;
    QString room;
    friend bool operator==(const DrawnBlock&, const DrawnBlock&) = default;
    friend void PrintTo(const DrawnBlock& block, std::ostream* out) {
        *out << "(" << block.rect.x() << "," << block.rect.y() << " " << block.rect.width() << "x"
             << block.rect.height() << " " << block.room.toStdString() << ")";
    }
};

// The blocks an add drew, with the room line of their captions.
std::vector<DrawnBlock> drawn(const TimetableState& state, const AddResult& result) {
    std::vector<DrawnBlock> blocks;
    // drawnBlocks holds indices into state.blocks in drawing order, so the expected lists must
    // follow that order.
    for (int index : result.drawnBlocks) {
        const CourseBlock& block = state.blocks[std::size_t(index)];
        // section(u'\r', 1) takes everything after the first carriage return, which is the
        // caption's room line.
        blocks.push_back({block.rect, block.caption.section(u'\r', 1)});
    }
    return blocks;
}

// Every block in these tests is 97 wide, so only left, top and height vary.
QRect rect(int left, int top, int height) {
    return QRect(left, top, 97, height);
}

// Same-day groups are joined into one timeString only when their rooms agree. In the first case,
// rooms A,B keep the two groups apart and timeString empty; A,A or a single room A joins them. A
// single room is repeated on every block. In the fifth case, the matching first and third groups
// join while the middle day stays apart. The last case shows that a doubled space between groups
// is accepted.
TEST(AddCourse, JoinsSameDayGroupsUnlessTheirRoomsDiffer) {
    const struct {
        const char* time;
        const char* rooms;
        const char* joined; // nullptr: Labeltimex stays
        std::vector<DrawnBlock> blocks;
    } cases[] = {
        {"월1 월3", "A,B", nullptr, {{rect(76, 59, 38), "A"}, {rect(76, 135, 38), "B"}}},
        {"월1 월3", "A,A", "월1,3", {{rect(76, 59, 38), "A"}, {rect(76, 135, 38), "A"}}},
        {"월1 월3", "A", "월1,3", {{rect(76, 59, 38), "A"}, {rect(76, 135, 38), "A"}}},
        {"월1 화2 월3",
         "A,B,C",
         nullptr,
         {{rect(76, 59, 38), "A"}, {rect(173, 97, 38), "B"}, {rect(76, 135, 38), "C"}}},
        {"월1 화2 월3",
         "A,B,A",
         "월1,3 화2",
         {{rect(76, 59, 38), "A"}, {rect(76, 135, 38), "B"}, {rect(173, 97, 38), "A"}}},
        {"월1 월2 월3", "A,B,B", "월1 월2,3", {{rect(76, 59, 38), "A"}, {rect(76, 97, 76), "B"}}},
        {"월1  화2", "A", "월1 화2", {{rect(76, 59, 38), "A"}, {rect(173, 97, 38), "A"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time + std::string(" / ") + c.rooms);
        // A fresh boxes double and state in each case keep the cases independent.
        testsupport::ScriptedMessageBoxes boxes;
        TimetableState state;
        const QString time = QString::fromUtf8(c.time);
        const QString rooms = QString::fromUtf8(c.rooms);
        const AddResult result = addCourse(
            state, shownAs(courseRow(Number, time, rooms), time, rooms), firstFreeColour());
        ASSERT_TRUE(result.added);
        EXPECT_EQ(result.timeString,
                  c.joined ? std::optional(QString::fromUtf8(c.joined)) : std::nullopt);
        EXPECT_EQ(drawn(state, result), c.blocks);
        // The list keeps the time as listed.
        EXPECT_EQ(state.timetableList.front().row.cells[6], time);
    }
}

// Each run gets one block, and the grid rows that block covers hold Key in that day's column. For
// example, the fourth case's two runs fill rows 3–4 and 7–8 in column 3, and the first case fills
// rows 11 to 14 under one block 76 high.
TEST(AddCourse, BlocksSitOverTheRowsOfEachRun) {
    const struct {
        const char* time;
        const char* rooms;
        std::vector<DrawnBlock> blocks;
        QList<std::pair<int, int>> cells; // row, column
    } cases[] = {
        {"월5-2", "A101", {{rect(76, 211, 76), "A101"}}, {{11, 2}, {12, 2}, {13, 2}, {14, 2}}},
        {"토0-1.5", "A101", {{rect(561, 21, 57), "A101"}}, {{1, 7}, {2, 7}, {3, 7}}},
        {"수3,4,5",
         "A101",
         {{rect(270, 135, 114), "A101"}},
         {{7, 4}, {8, 4}, {9, 4}, {10, 4}, {11, 4}, {12, 4}}},
        {"화1,3",
         "A,B",
         {{rect(173, 59, 38), "A"}, {rect(173, 135, 38), "B"}},
         {{3, 3}, {4, 3}, {7, 3}, {8, 3}}},
        {"화1,3",
         "A",
         {{rect(173, 59, 38), "A"}, {rect(173, 135, 38), "A"}},
         {{3, 3}, {4, 3}, {7, 3}, {8, 3}}},
        // Two rooms and three blocks: the third takes the second room again.
        {"목1,3,5",
         "A,B",
         {{rect(367, 59, 38), "A"}, {rect(367, 135, 38), "B"}, {rect(367, 211, 38), "B"}},
         {{3, 5}, {4, 5}, {7, 5}, {8, 5}, {11, 5}, {12, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time + std::string(" / ") + c.rooms);
        testsupport::ScriptedMessageBoxes boxes;
        TimetableState state;
        const auto row = courseRow(Number, QString::fromUtf8(c.time), QString::fromUtf8(c.rooms));
        const AddResult result = addCourse(state, selectedFrom(row), firstFreeColour());
        ASSERT_TRUE(result.added);
        EXPECT_EQ(drawn(state, result), c.blocks);
        // Every drawn block is visible and has the default courseRow name on its first caption
        // line. Its tooltip carries the number with two trailing spaces, and its tag carries it
        // with one.
        for (int index : result.drawnBlocks) {
            const CourseBlock& block = state.blocks[std::size_t(index)];
            EXPECT_TRUE(block.visible);
            EXPECT_EQ(block.caption.section(u'\r', 0, 0), QStringLiteral("자료구조"));
            EXPECT_EQ(block.toolTip, QStringLiteral("CSE2010-01  "));
            EXPECT_EQ(block.tag, QStringLiteral("CSE2010-01 "));
        }
        int occupied = 0;
        // Rows 1 to 28 and columns 2 to 7 are scanned, so every unlisted cell must be empty.
        for (int r = 1; r <= 28; ++r) {
            for (int column = 2; column <= 7; ++column) {
                const bool expected = c.cells.contains({r, column});
                EXPECT_EQ(state.occupancy.cell(r, column), expected ? Key : QString())
                    << "row " << r << " column " << column;
                occupied += expected;
            }
        }
        // Catches expected cells that are listed twice or lie outside the scanned range, since
        // neither adds to occupied.
        EXPECT_EQ(occupied, c.cells.size());
        EXPECT_EQ(state.placedBlockCount, int(c.blocks.size()));
        // A successful add always clears the preview.
        EXPECT_TRUE(result.previewCleared);
    }
}

TEST(AddCourse, GroupsOfOneDayNeverShareABlockAndEveryRunIsDrawn) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    // Kept apart by their rooms; the second group's rows around the first are its own runs.
    const QString time = QStringLiteral("월3 월2,4");
    // The first group sits in room A and the second in room B, so they stay apart. The second
    // group's two rows, one on each side of the first group, become two separate blocks.
    const AddResult result =
        addCourse(state, shownAs(courseRow(Number, time, "A,B"), time, "A,B"), firstFreeColour());
    ASSERT_TRUE(result.added);
    EXPECT_EQ(drawn(state, result),
              (std::vector<DrawnBlock>{
                  {rect(76, 135, 38), "A"}, {rect(76, 97, 38), "B"}, {rect(76, 173, 38), "B"}}));
    EXPECT_EQ(result.rooms.roomText(), QStringLiteral("A,A,B,B"));

    // Four runs in one DayGroup get four blocks, and nothing is shown.
    const auto fourRuns = courseRow(QStringLiteral("MAT1010-01"), "금1,3,5,7", "B101");
    // Added to the same state, in a column the first course does not touch.
    const AddResult four = addCourse(state, selectedFrom(fourRuns), firstFreeColour());
    ASSERT_TRUE(four.added);
    EXPECT_EQ(four.drawnBlocks.size(), 4);
    EXPECT_FALSE(four.message);
    // A successful add shows no box at all.
    EXPECT_TRUE(boxes.calls().empty());
}

// New timetable-list rows copy the source cells. Their data holds the colour, the entry numbers
// and the stamp. courseCount, creditTotal and placedBlockCount count both courses.
TEST(AddCourse, NewRowCopiesTheSourceWithTheEntryNumbers) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    const auto searched = courseRow(Number, "화5-2", "A101");
    const AddResult first = addCourse(state, selectedFrom(searched), firstFreeColour());
    ASSERT_TRUE(first.added);
    // The first course's colour, read from its first block, is compared with its row data and with
    // the second course's colour.
    const quint32 colour = state.blocks[std::size_t(first.drawnBlocks.front())].colour;

    const auto favourite =
        courseRow(QStringLiteral("MAT1010-01"), "목1", "B101", "미적분학", QStringLiteral("2학점"));
    const AddResult second = addCourse(
        state, selectedFrom(favourite, preview::CourseList::Favourites), firstFreeColour());
    ASSERT_TRUE(second.added);

    ASSERT_EQ(state.timetableList.size(), 2);
    EXPECT_EQ(state.timetableList[0].row.cells, searched.cells);
    EXPECT_EQ(state.timetableList[0].row.data,
              (std::array<qint32, 4>{qint32(colour), Jungwon, 1101, CatalogStamp}));
    // From the favourites the row keeps the semester it was saved in.
    EXPECT_EQ(state.timetableList[1].row.cells, favourite.cells);
    EXPECT_EQ(state.timetableList[1].row.data[3], FavouriteStamp);
    EXPECT_EQ(state.timetableEntryCount(), 2);
    EXPECT_EQ(state.courseCount, 2);
    EXPECT_EQ(state.creditTotal, 5);
    EXPECT_EQ(state.placedBlockCount, 2);
    EXPECT_TRUE(state.timetableModified);
    // The second course drew a colour no shown block carries.
    EXPECT_NE(state.blocks[std::size_t(second.drawnBlocks.front())].colour, colour);
}

// The first day group is free and only the second clashes. The whole time therefore has to be
// checked before anything is written, and the state must equal its copy.
TEST(AddCourse, ClashInTheSecondDayGroupWritesNothing) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    // A key of another course in the cell the second group needs.
    state.occupancy.setCell(6, 4, QStringLiteral("OTHER-01 "));
    // TimetableState is compared as a whole, so any partial write fails the last check.
    const TimetableState before = state;

    const AddResult result =
        addCourse(state, selectedFrom(courseRow(Number, "월1 수2", "A101")), firstFreeColour());
    EXPECT_FALSE(result.added);
    EXPECT_EQ(result.message, messages::timeTaken());
    EXPECT_EQ(result.message->title, QStringLiteral("입력오류"));
    EXPECT_EQ(result.message->icon, MsgIcon::Information);
    EXPECT_TRUE(result.previewCleared);
    EXPECT_TRUE(result.drawnBlocks.isEmpty());
    EXPECT_TRUE(state == before);
}

// At 15 or 16 courses, a timed add is refused with courseLimit and changes nothing. An untimed one
// is still added and counted, taking the count past the limit. From 14, a timed add reaches 15.
TEST(AddCourse, FifteenCatalogCoursesAreTheLimit) {
    for (int count : {15, 16}) {
        SCOPED_TRACE(count);
        testsupport::ScriptedMessageBoxes boxes;
        TimetableState state;
        state.courseCount = count;
        const TimetableState before = state;

        const AddResult timed =
            addCourse(state, selectedFrom(courseRow(Number, "월1", "A")), firstFreeColour());
        EXPECT_FALSE(timed.added);
        EXPECT_EQ(timed.message, messages::courseLimit());
        EXPECT_TRUE(state == before);

        // A course without time is not limited.
        boxes.expect(MsgAnswer::Yes);
        // Adding without time first asks a question, answered Yes above.
        const auto untimed = courseRow(QStringLiteral("GEN1010-01"), "null", "A");
        EXPECT_TRUE(addCourse(state, selectedFrom(untimed), firstFreeColour()).added);
        EXPECT_EQ(state.courseCount, count + 1);
    }
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    state.courseCount = 14;
    EXPECT_TRUE(
        addCourse(state, selectedFrom(courseRow(Number, "월1", "A")), firstFreeColour()).added);
    EXPECT_EQ(state.courseCount, 15);
}

// Blocks shownFirst to shownLast are made visible, then the hidden ones are turned back off. An
// add needs one free block per run, numbered no higher than 48. With 1 to 47 shown the course
// takes 48; with 1 to 48 shown it is refused, even though the "all taken" case shows blocks up to
// 64 exist. Two free blocks for three runs refuse the whole add rather than drawing two.
TEST(AddCourse, StartsOnlyWithAFreeBlockUpTo48AndEnoughBlocks) {
    const struct {
        const char* what;
        int shownFirst;
        int shownLast;
        QList<int> hidden; // among the shown ones
        const char* time;
        bool added;
        QList<int> blocks;
    } cases[] = {
        {"47 taken", 1, 47, {}, "월1", true, {48}},
        {"48 taken", 1, 48, {}, "월1", false, {}},
        {"all taken", 1, 64, {}, "월1", false, {}},
        {"two free for three runs", 1, 64, {10, 20}, "목1,3,5", false, {}},
        {"three free for three runs", 1, 64, {10, 20, 30}, "목1,3,5", true, {10, 20, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedMessageBoxes boxes;
        TimetableState state;
        showBlocks(state, c.shownFirst, c.shownLast);
        for (int index : c.hidden)
            state.blocks[std::size_t(index)].visible = false;
        const TimetableState before = state;

        const AddResult result =
            addCourse(state, selectedFrom(courseRow(Number, QString::fromUtf8(c.time), "A")),
                      firstFreeColour());
        EXPECT_EQ(result.added, c.added);
        EXPECT_EQ(result.drawnBlocks, c.blocks);
        if (!c.added) {
            EXPECT_EQ(result.message, messages::noRoomForBlocks());
            EXPECT_EQ(result.message->title, QStringLiteral("입력 불가"));
            // Unlike a time clash, this refusal keeps the preview.
            EXPECT_FALSE(result.previewCleared);
            EXPECT_TRUE(state == before);
        }
    }
}

// Six meeting days get the same noRoomForBlocks refusal as running out of blocks, and the state
// stays default.
TEST(AddCourse, SixMeetingDaysAreRefused) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    const AddResult result = addCourse(
        state, selectedFrom(courseRow(Number, "월1 화1 수1 목1 금1 토1", "A")), firstFreeColour());
    EXPECT_FALSE(result.added);
    EXPECT_EQ(result.message, messages::noRoomForBlocks());
    EXPECT_TRUE(state == TimetableState());
}

// With every palette entry the same colour, the add still gets that colour. This holds in the
// first pass and in the second, where block 40 already shows it.
TEST(AddCourse, FifteenEqualPaletteColoursStillGiveAColour) {
    constexpr quint32 Shared = 0x00336699;
    for (bool inUse : {false, true}) {
        SCOPED_TRACE(inUse);
        testsupport::ScriptedMessageBoxes boxes;
        TimetableState state;
        if (inUse)
            showBlocks(state, 40, 40, Shared);
        AddContext context = firstFreeColour();
        // The system random source replaces the fixed draw, so the checks must hold whatever the
        // draw picks.
        context.random = systemRandomSource();
        for (int index = 1; index <= BlockPalette::Size; ++index)
            context.palette.setColour(index, Shared);

        const AddResult result =
            addCourse(state, selectedFrom(courseRow(Number, "월1", "A")), context);
        ASSERT_TRUE(result.added);
        EXPECT_EQ(state.blocks[std::size_t(result.drawnBlocks.front())].colour, Shared);
        EXPECT_EQ(state.timetableList.front().row.data[0], qint32(Shared));
    }
}

// A user-block row keeps its own colour with no draw. It is not counted: courseCount and
// creditTotal stay at 15 and 12, and the 15-course limit does not stop it. The tag drops the dot
// from the number, while the grid and tooltip keep it.
TEST(AddCourse, UserBlockTakesItsCodeAndKeepsItsColour) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    state.courseCount = 15;
    state.creditTotal = 12;
    state.userBlockSlots.setUsed(1, true);
    state.userBlockSlots.setUsed(2, true);
    state.nextUserBlockCode = QStringLiteral("003");
    auto userBlock =
        courseRow(QStringLiteral("99.999003"), "화5-2", " ", "동아리", QStringLiteral("0학점"));
    userBlock.data[0] = 0x00ABCDEF;

    const AddResult result = addCourse(state, selectedFrom(userBlock), noColourDraw());
    ASSERT_TRUE(result.added);
    const CourseBlock& block = state.blocks[std::size_t(result.drawnBlocks.front())];
    EXPECT_EQ(block.colour, 0x00ABCDEFu);
    EXPECT_EQ(block.caption, QStringLiteral("동아리\r "));
    EXPECT_EQ(block.toolTip, QStringLiteral("99.999003  "));
    EXPECT_EQ(block.tag, QStringLiteral("99999003 "));
    EXPECT_EQ(state.occupancy.cell(11, 3), QStringLiteral("99.999003 "));
    EXPECT_TRUE(state.userBlockSlots.used(3));
    // With slots 1 and 2 used and 3 now taken, the next code moves on to 004.
    EXPECT_EQ(state.nextUserBlockCode, QStringLiteral("004"));
    EXPECT_EQ(state.courseCount, 15);
    EXPECT_EQ(state.creditTotal, 12);
    EXPECT_EQ(state.timetableEntryCount(), 1);
    EXPECT_EQ(state.timetableList.front().row.data[0], qint32(0x00ABCDEF));

    // The last free code: the next code stays as it was.
    for (int code = 4; code <= 9; ++code)
        state.userBlockSlots.setUsed(code, true);
    // With codes 1 to 9 used, taking 010 fills every slot and leaves nextUserBlockCode unchanged.
    state.nextUserBlockCode = QStringLiteral("010");
    const auto last = courseRow(QStringLiteral("99.999010"), "토1", " ", "알바");
    ASSERT_TRUE(addCourse(state, selectedFrom(last), noColourDraw()).added);
    EXPECT_TRUE(state.userBlockSlots.allUsed());
    EXPECT_EQ(state.nextUserBlockCode, QStringLiteral("010"));
}

// A user block's row without a colour (0, black; only a hand-edited favourites file has one)
// gets a colour drawn as a course's is, on its blocks and its new row.
TEST(AddCourse, UserBlockWithoutColourGetsADrawnOne) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    auto userBlock = courseRow(QStringLiteral("99.999004"), "목2", " ", "동아리");
    userBlock.data[0] = 0;
    const AddResult result = addCourse(
        state, selectedFrom(userBlock, preview::CourseList::Favourites), firstFreeColour());
    ASSERT_TRUE(result.added);
    // The first default palette colour must not be 0, or a drawn colour could not be told apart
    // from the missing one.
    const quint32 drawn = BlockPalette::defaults().colour(1);
    ASSERT_NE(drawn, 0u);
    EXPECT_EQ(state.blocks[std::size_t(result.drawnBlocks.front())].colour, drawn);
    EXPECT_EQ(state.timetableList.front().row.data[0], qint32(drawn));
    EXPECT_TRUE(state.userBlockSlots.used(4));
}

// Once a course is on the timetable, adding it again is refused with alreadyAdded and changes
// nothing.
TEST(AddCourse, CourseAlreadyOnTheTimetableIsRefused) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    const auto row = courseRow(Number, "월1", "A");
    ASSERT_TRUE(addCourse(state, selectedFrom(row), firstFreeColour()).added);
    const TimetableState before = state;

    // The refusal is the same from each of the three lists.
    for (auto source : {preview::CourseList::SearchResults, preview::CourseList::Favourites,
                        preview::CourseList::TimetableList}) {
        const AddResult again = addCourse(state, selectedFrom(row, source), firstFreeColour());
        EXPECT_FALSE(again.added);
        EXPECT_EQ(again.message, messages::alreadyAdded());
        EXPECT_TRUE(state == before);
    }

    // Also without time, after the question.
    boxes.expect(MsgAnswer::Yes);
    const AddResult untimed =
        addCourse(state, selectedFrom(courseRow(Number, "null", "A")), firstFreeColour());
    EXPECT_EQ(untimed.message, messages::alreadyAdded());
    EXPECT_TRUE(state == before);
}

// Each case scripts one answer per expected confirmation box; some times raise two boxes, others
// one. A No at any box leaves the state untouched. A name ending in the bracketed suffix of the
// tenth case goes in with no box, while that word alone still asks once.
TEST(AddCourse, CourseWithoutUsableTimeGoesInUntimedOnlyWhenWanted) {
    const struct {
        const char* name;
        const char* time;
        QList<MsgAnswer> answers; // one question per answer
        bool added;
    } cases[] = {
        {"자료구조", "미정", {MsgAnswer::Yes}, true},
        {"자료구조", "미정", {MsgAnswer::No}, false},
        {"자료구조", "x", {MsgAnswer::Yes, MsgAnswer::Yes}, true},
        {"자료구조", "x", {MsgAnswer::Yes, MsgAnswer::No}, false},
        {"자료구조", "", {MsgAnswer::Yes, MsgAnswer::Yes}, true},
        {"자료구조", "null", {MsgAnswer::Yes}, true},
        {"자료구조", "월x", {MsgAnswer::Yes}, true},
        {"자료구조", "월13-2", {MsgAnswer::Yes}, true},
        {"자료구조", "월13-2", {MsgAnswer::No}, false},
        {"컴퓨터개론(사이버강좌)", "", {}, true},
        {"사이버강좌", "", {MsgAnswer::Yes}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" / ") + c.time);
        testsupport::ScriptedMessageBoxes boxes;
        for (MsgAnswer answer : c.answers)
            boxes.expect(answer);
        TimetableState state;
        // Already at the limit, so every added case also shows that untimed courses pass the
        // 15-course limit.
        state.courseCount = 15;
        const TimetableState before = state;
        const auto row =
            courseRow(Number, QString::fromUtf8(c.time), "A", QString::fromUtf8(c.name));
        const AddResult result = addCourse(state, shownAs(row, row.cells[6], "A"), noColourDraw());

        // The count must match exactly, so a missing or extra question fails the case.
        ASSERT_EQ(boxes.calls().size(), std::size_t(c.answers.size()));
        for (const auto& call : boxes.calls()) {
            EXPECT_EQ(call.title, QStringLiteral("강제 입력 확인"));
            EXPECT_EQ(call.buttons, MsgButtons::YesNo);
            EXPECT_EQ(call.icon, MsgIcon::None);
        }
        EXPECT_EQ(result.added, c.added);
        EXPECT_FALSE(result.message);
        // Once the student said Yes, the panel shows the course without time.
        if (c.added || c.answers.size() > 1) {
            EXPECT_EQ(result.timeString, QStringLiteral("null"));
        }
        if (!c.added) {
            EXPECT_TRUE(state == before);
            continue;
        }
        // An untimed course is listed with time null and colour 0, draws no blocks and leaves the
        // grid empty. It still adds one course and its credits.
        ASSERT_EQ(state.timetableList.size(), 1);
        const CourseListRow& entry = state.timetableList.front().row;
        EXPECT_EQ(entry.cells[6], QStringLiteral("null"));
        EXPECT_EQ(entry.data[0], 0);
        EXPECT_EQ(state.placedBlockCount, 0);
        EXPECT_EQ(state.occupancy, OccupancyGrid());
        EXPECT_EQ(state.courseCount, 16);
        EXPECT_EQ(state.creditTotal, 3);
    }
}

// An empty request, or a row whose number is a single space, gives noCourseSelected.
TEST(AddCourse, NothingShownOrNoSourceListEndsTheAdd) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    AddRequest blank;
    EXPECT_EQ(addCourse(state, blank, firstFreeColour()).message, messages::noCourseSelected());
    const AddResult blanked =
        addCourse(state, selectedFrom(courseRow(" ", "월1", "A")), firstFreeColour());
    EXPECT_EQ(blanked.message, messages::noCourseSelected());

    // A timetable entry that is not on the timetable is not added from there.
    const AddResult fromTimetable = addCourse(
        state, selectedFrom(courseRow(Number, "월1", "A"), preview::CourseList::TimetableList),
        firstFreeColour());
    EXPECT_FALSE(fromTimetable.added);
    // It ends silently: no message, the preview kept and no box shown.
    EXPECT_FALSE(fromTimetable.message);
    EXPECT_FALSE(fromTimetable.previewCleared);
    EXPECT_TRUE(state == TimetableState());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST(AddCourse, AddRewindsTheRoomsThePreviewLeft) {
    testsupport::ScriptedMessageBoxes boxes;
    TimetableState state;
    // The preview of four blocks over three rooms has lengthened them and shown 1, 2, 2, 3.
    preview::RoomAssignment rooms(QStringLiteral("1,2,3"));
    for (int block = 0; block < 4; ++block)
        rooms.nextBlockRoom();
    const QString time = QStringLiteral("월1,3 수2 금4");
    AddRequest request = shownAs(courseRow(Number, time, "1,2,3"), time, "1,2,3");
    request.rooms = rooms;

    // Though the preview already used four rooms, the add starts again from the first, giving 1,
    // 1, 2, 3. roomIndex ends at 4, one step per drawn block.
    const AddResult result = addCourse(state, request, firstFreeColour());
    ASSERT_TRUE(result.added);
    QStringList shown;
    for (const DrawnBlock& block : drawn(state, result))
        shown << block.room;
    EXPECT_EQ(shown, QStringList({"1", "1", "2", "3"}));
    EXPECT_EQ(result.rooms.roomIndex(), 4);
}

} // namespace

namespace {

// The year and term digits are joined, so 2014 and 1 give 20141. An empty term gives 0 whatever
// the year.
TEST(CatalogSemesterStamp, YearAndTermOrNothing) {
    EXPECT_EQ(catalogSemesterStamp("2014", "1"), 20141);
    EXPECT_EQ(catalogSemesterStamp("2014", "6"), 20146);
    // Without a known term the stamp is the unknown semester, not the bare year.
    EXPECT_EQ(catalogSemesterStamp("2014", ""), 0);
    EXPECT_EQ(catalogSemesterStamp("", ""), 0);
}

} // namespace
