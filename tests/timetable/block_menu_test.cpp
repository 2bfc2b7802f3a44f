/*
 * Tests the actions of a timetable block's menu: recolouring a course by colour dialog or by
 * weighted shuffle, writing its memo through a text prompt, and the question asked before removal.
 * Each action is keyed by the course number and changes every block of that course together with
 * the colour or memo kept on its timetable row. Interactive edits set timetableModified only when
 * the value really differs. Scripted dialogs and message boxes answer in the order they were given
 * and record each call for checks. Memos are followed through rowsToSave and the course list file
 * so what the screen shows can be written and read back.
 */
#include "timetable/block_menu.h"

#include "common/colours.h"
#include "common/course_list_file.h"
#include "platform/ui/message_show.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_text_prompt.h"
#include "timetable/add_course.h"
#include "timetable/course_memo.h"
#include "timetable/remove_course.h"
#include "timetable/replay.h"
#include "timetable_fixture.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

using namespace timetable;
using namespace timetabletest;
using platform::MsgAnswer;

namespace {

const QString Number = QStringLiteral("CSE2010-01");
const QString Other = QStringLiteral("CSE3010-01");

// ASSERT inside this void helper ends only the helper, not the calling test, though the failure is
// still recorded.
void add(TimetableState& state, const CourseListRow& row, const AddContext& context) {
    ASSERT_TRUE(addCourse(state, selectedFrom(row), context).added);
}

// Two courses: the course in palette colour 1 on Monday and Wednesday (rooms A and B), the
// other in palette colour 2.
TimetableState twoCourses() {
    TimetableState state;
    AddContext context = firstFreeColour();
    add(state, courseRow(Number, "월1 수1", "A,B"), context);
    add(state, courseRow(Other, "금3", "C"), context);
    // Cleared so each test sees only the modification its own action causes.
    state.timetableModified = false;
    return state;
}

// Stored colour of each listed block index, in the order given.
QList<quint32> colours(const TimetableState& state, const QList<int>& blocks) {
    QList<quint32> found;
    for (int index : blocks)
        found << state.blocks[std::size_t(index)].colour;
    return found;
}

// Captions of the course's blocks in the order blocksOfCourse returns them.
QStringList captions(const TimetableState& state, const QString& number) {
    QStringList found;
    for (int index : blocksOfCourse(state, number))
        found << state.blocks[std::size_t(index)].caption;
    return found;
}

TEST(BlockMenu, CaptionsByIndex) {
    EXPECT_EQ(blockMenuCaptions(),
              QStringList({"셀 색상 바꾸기", "Shuffle!", "-", "셀에 메모 넣기", "이 강의를 빼기"}));
}

TEST(BlockMenu, ChosenColourGoesToEveryBlockAndTheRow) {
    TimetableState state = twoCourses();
    const QList<int> blocks = blocksOfCourse(state, Number);
    // Block indices start at 1 here: the first course's two days take blocks 1 and 2, the other
    // course block 3.
    ASSERT_EQ(blocks, QList<int>({1, 2}));
    const quint32 old = state.blocks[1].colour;
    testsupport::ScriptedColourDialog dialog;
    dialog.expect(QColor(10, 20, 30));

    EXPECT_EQ(chooseCourseColour(state, Number, 2), blocks);

    ASSERT_EQ(dialog.calls().size(), 1u);
    EXPECT_EQ(dialog.calls()[0].title, QStringLiteral("셀 색상을 선택해 주세요."));
    // The dialog opens on the block's current colour, converted from its stored BGR value.
    EXPECT_EQ(dialog.calls()[0].initial, colourFromBgr(old));
    // QColor(10, 20, 30) in BGR order: blue 30 is 0x1E, green 20 is 0x14, red 10 is 0x0A.
    const quint32 chosen = 0x1E140A;
    EXPECT_EQ(colours(state, blocks), QList<quint32>({chosen, chosen}));
    // The timetable row keeps the same value in its BlockColourData slot, not only the blocks.
    EXPECT_EQ(quint32(state.timetableList[0].row.data[CourseListRow::BlockColourData]), chosen);
    // Block 3 belongs to the other course and keeps its colour.
    EXPECT_NE(state.blocks[3].colour, chosen);
    EXPECT_TRUE(state.timetableModified);
}

TEST(BlockMenu, CancelledColourChangesNothingEvenOnAWhiteBlock) {
    TimetableState state = twoCourses();
    // recolourCourse sets the colour without a dialog; with the block white the dialog starts on
    // white, and a cancel must still leave the state equal to the copy taken before.
    recolourCourse(state, Number, 0xFFFFFF);
    state.timetableModified = false;
    const TimetableState before = state;
    testsupport::ScriptedColourDialog dialog;
    dialog.expectCancel();

    EXPECT_TRUE(chooseCourseColour(state, Number, 1).isEmpty());

    EXPECT_EQ(dialog.calls()[0].initial, QColor(255, 255, 255));
    EXPECT_EQ(state, before);
}

TEST(BlockMenu, SameColourAgainIsNoChange) {
    TimetableState state = twoCourses();
    // Giving the course the colour it already has leaves the flag false.
    recolourCourse(state, Number, state.blocks[1].colour);
    EXPECT_FALSE(state.timetableModified);
}

TEST(BlockMenu, ShuffleTakesAPaletteColourNoShownBlockCarries) {
    const BlockPalette palette = BlockPalette::defaults();
    TimetableState state;
    AddContext context = firstFreeColour();
    const QString numbers[] = {"A-01", "B-01", "C-01", "D-01"};
    const char* times[] = {"월1", "화1", "수1", "목1"};
    for (int i = 0; i < 4; ++i)
        add(state, courseRow(numbers[i], times[i], "R"), context);
    // The first free draw each time: palette colours 1, 6, 7 and 2.
    ASSERT_EQ(state.visibleBlockColours(), QSet<quint32>({palette.colour(1), palette.colour(6),
                                                          palette.colour(7), palette.colour(2)}));
    state.timetableModified = false;

    QList<int> bounds;
    // Records each bound it is asked for and returns the highest value, which takes the last free
    // draw.
    const RandomSource last = [&bounds](int bound) {
        bounds << bound;
        return bound - 1;
    };
    // Only block 1 belongs to A-01, so it alone is returned.
    EXPECT_EQ(shuffleCourseColour(state, numbers[0], palette, last), QList<int>({1}));
    // 40 draws less the six each of colours 1 and 2 and one each of 6 and 7; the last free draw
    // is 40, palette index 5.
    EXPECT_EQ(bounds, QList<int>({26}));
    // Both the block and its row take palette colour 5.
    EXPECT_EQ(state.blocks[1].colour, palette.colour(5));
    EXPECT_EQ(quint32(state.timetableList[0].row.data[CourseListRow::BlockColourData]),
              palette.colour(5));
    EXPECT_TRUE(state.timetableModified);
}

TEST(BlockMenu, ShuffleEndsWithFifteenCoursesInEveryPaletteColour) {
    const BlockPalette palette = BlockPalette::defaults();
    TimetableState state;
    AddContext context = firstFreeColour();
    const char* days = "월화수목금";
    // Five days and periods 1, 3 and 5 give fifteen one-block courses, and the assertion below
    // requires fifteen different colours among them.
    for (int i = 0; i < 15; ++i) {
        // i % 5 picks the day and 1 + 2 * (i / 5) the period: i = 7 gives the third day, period 3.
        const QString time =
            QString(QChar(QString::fromUtf8(days)[i % 5])) + QString::number(1 + 2 * (i / 5));
        add(state, courseRow(QStringLiteral("C%1-01").arg(i), time, "R"), context);
    }
    ASSERT_EQ(state.visibleBlockColours().size(), 15);

    // With every colour shown the source is asked exactly once, and its 0 lands on palette colour
    // 1.
    int draws = 0;
    const RandomSource first = [&draws](int) {
        ++draws;
        return 0;
    };
    EXPECT_EQ(shuffleCourseColour(state, QStringLiteral("C7-01"), palette, first).size(), 1);
    EXPECT_EQ(draws, 1);
    // C7-01 is the eighth course added and each course has one block, so its block is index 8.
    EXPECT_EQ(state.blocks[8].colour, palette.colour(1));
}

TEST(BlockMenu, ShuffleTableFavoursTheFirstFiveIndices) {
    QMap<int, int> chances;
    // Every draw from 1 to ShuffleDrawCount maps to a palette index; the first five get six draws
    // each and the rest one each, the 40 draws counted in the shuffle test above.
    for (int draw = 1; draw <= ShuffleDrawCount; ++draw)
        ++chances[shufflePaletteIndexOfDraw(draw)];
    for (int index = 1; index <= BlockPalette::Size; ++index)
        EXPECT_EQ(chances.value(index), index <= 5 ? 6 : 1) << index;
    // Spot checks: late draws 36 and 40 fall on favoured indices 1 and 5, while draw 14 maps to
    // index 14.
    EXPECT_EQ(shufflePaletteIndexOfDraw(36), 1);
    EXPECT_EQ(shufflePaletteIndexOfDraw(40), 5);
    EXPECT_EQ(shufflePaletteIndexOfDraw(14), 14);
}

// The memo is part of the timetable: writing, changing and clearing it are changes; the same
// memo given again is not.
TEST(BlockMenu, MemoWrittenEditedAndClearedKeepsEachBlocksRoom) {
    TimetableState state = twoCourses();
    // A caption is name and room joined by carriage returns; a memo becomes a third line.
    ASSERT_EQ(captions(state, Number), QStringList({"자료구조\rA", "자료구조\rB"}));
    testsupport::ScriptedTextPrompt prompt;
    // Four answers for four prompts: a new memo, a change, the same text again, and a cancel.
    prompt.expect(QStringLiteral("R&D 발표"))
        .expect(QStringLiteral("과제"))
        .expect(QStringLiteral("과제"))
        .expectCancel();

    EXPECT_EQ(editCourseMemo(state, Number, platform::show), QList<int>({1, 2}));
    EXPECT_EQ(captions(state, Number),
              QStringList({"자료구조\rA\rR&D 발표", "자료구조\rB\rR&D 발표"}));
    EXPECT_EQ(courseMemo(state, Number), QStringLiteral("R&D 발표"));
    // std::exchange reads the flag and clears it so each edit's effect is checked on its own.
    EXPECT_TRUE(std::exchange(state.timetableModified, false));
    editCourseMemo(state, Number, platform::show);
    EXPECT_EQ(captions(state, Number), QStringList({"자료구조\rA\r과제", "자료구조\rB\r과제"}));
    EXPECT_TRUE(std::exchange(state.timetableModified, false));
    editCourseMemo(state, Number, platform::show);
    EXPECT_FALSE(state.timetableModified) << "the memo as it was";
    // Cancel with a memo present removes it.
    editCourseMemo(state, Number, platform::show);
    EXPECT_EQ(captions(state, Number), QStringList({"자료구조\rA", "자료구조\rB"}));
    EXPECT_EQ(courseMemo(state, Number), QString());
    EXPECT_TRUE(state.timetableModified);

    ASSERT_EQ(prompt.calls().size(), 4u);
    EXPECT_EQ(prompt.calls()[0].prompt, QStringLiteral("강의 셀에 메모를 입력합니다."));
    EXPECT_EQ(prompt.calls()[0].title, QStringLiteral("셀에 메모 넣기"));
    EXPECT_EQ(prompt.calls()[0].defaultText, QString());
    // Each prompt after the first offers the memo stored at that moment as its default text.
    EXPECT_EQ(prompt.calls()[1].defaultText, QStringLiteral("R&D 발표"));
    EXPECT_EQ(prompt.calls()[2].defaultText, QStringLiteral("과제"));
    // The other course's single block keeps its caption; only Number's blocks change.
    EXPECT_EQ(captions(state, Other), QStringList({"자료구조\rC"}));
}

// The rows a save writes: each entry in list order with the memo of its blocks.
TEST(BlockMenu, SavedRowsCarryEachCoursesMemo) {
    TimetableState state = twoCourses();
    // setCourseMemo returns the blocks it updated, here block 3 of Other.
    EXPECT_EQ(setCourseMemo(state, Other, QStringLiteral("시험")), QList<int>({3}));
    EXPECT_FALSE(state.timetableModified) << "a memo put back is no edit";
    // A memo of a damaged file cannot break the caption into more lines.
    setCourseMemo(state, Number, QStringLiteral("둘\r\n줄"));
    // The carriage return and line feed pair becomes one space, both in the caption and in the
    // stored memo.
    EXPECT_EQ(captions(state, Number), QStringList({"자료구조\rA\r둘 줄", "자료구조\rB\r둘 줄"}));
    // rowsToSave pairs each timetable row, in list order, with its memo.
    const QList<courselistfile::MemoRow> rows = rowsToSave(state);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].row, state.timetableList[0].row);
    EXPECT_EQ(rows[0].memo, QStringLiteral("둘 줄"));
    EXPECT_EQ(rows[1].row, state.timetableList[1].row);
    EXPECT_EQ(rows[1].memo, QStringLiteral("시험"));
}

// A memo belongs to its row, not to its blocks: a course placed without a time has no block
// to show it, yet keeps it through a save and shows it once the course is placed with a time.
// Removing the course takes its memo along.
TEST(BlockMenu, MemoStaysWithACoursePlacedWithoutATime) {
    const QString untimed = QStringLiteral("GEN1010-01");
    const QList<CourseListRow> rows{courseRow(untimed, "null", "R3", "교양세미나", "1학점"),
                                    courseRow(Other, "금3", "C")};
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Yes); // the course goes in without time
    TimetableState state;
    ASSERT_TRUE(replayTimetable(state, rows, noColourDraw()).refusedRows.isEmpty());
    // The untimed course has no blocks, so no block is updated and the result is empty, yet the
    // memo is stored with its row.
    EXPECT_TRUE(setCourseMemo(state, untimed, QStringLiteral("발표 준비")).isEmpty());
    setCourseMemo(state, Other, QStringLiteral("시험"));
    EXPECT_TRUE(blocksOfCourse(state, untimed).isEmpty());
    EXPECT_EQ(courseMemo(state, untimed), QStringLiteral("발표 준비"));

    QList<courselistfile::MemoRow> saved = rowsToSave(state);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].memo, QStringLiteral("발표 준비"));
    EXPECT_EQ(saved[1].memo, QStringLiteral("시험"));

    // The next time the saved rows are placed, the course has a time again.
    saved[0].row.cells[6] = QStringLiteral("월1");
    TimetableState reopened;
    // Each saved row is replayed alone and its memo set afterwards, since the memo is carried
    // beside the row rather than in it.
    for (const courselistfile::MemoRow& row : saved) {
        ASSERT_TRUE(replayTimetable(reopened, {row.row}, noColourDraw()).refusedRows.isEmpty());
        setCourseMemo(reopened, row.row.cells[0], row.memo);
    }
    EXPECT_EQ(captions(reopened, untimed), QStringList({"교양세미나\rR3\r발표 준비"}));
    // The reopened timetable yields exactly the rows that were saved.
    EXPECT_EQ(rowsToSave(reopened), saved);

    // Removed and placed again, the course starts without a memo.
    ASSERT_TRUE(removeCourse(state, untimed));
    EXPECT_EQ(rowsToSave(state).size(), 1);
    boxes.expect(MsgAnswer::Yes);
    // The second Yes answers the question about placing the untimed course again.
    ASSERT_TRUE(replayTimetable(state, {rows[0]}, noColourDraw()).refusedRows.isEmpty());
    EXPECT_EQ(courseMemo(state, untimed), QString());
    EXPECT_EQ(rowsToSave(state).last().memo, QString());
}

// The prompt keeps the limit of the file the memo is saved in, counted in characters as its
// message says (a character outside the basic plane is one), so the timetable on screen can
// always be saved.
TEST(BlockMenu, MemoBeyondTheFilesLimitIsRefusedAndTheTimetableStillSaves) {
    // U+1F600 lies outside the basic plane, so each copy is two UTF-16 units but counts as one
    // character.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const struct {
        const char* name;
        QString answer;
        bool refused;
    } cases[] = {
        {"10,000 letters", QString(courselistfile::MaxCellLength, u'가'), false},
        {"5,001 emoji", emoji.repeated(5001), false},
        {"10,000 emoji", emoji.repeated(courselistfile::MaxCellLength), false},
        {"10,001 letters", QString(courselistfile::MaxCellLength + 1, u'x'), true},
        {"10,001 emoji", emoji.repeated(courselistfile::MaxCellLength + 1), true},
    };
    // 5,001 emoji take 10,002 UTF-16 units yet pass, so the limit counts characters; only counts
    // above MaxCellLength are refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimetableState state = twoCourses();
        setCourseMemo(state, Other, QStringLiteral("시험"));
        testsupport::ScriptedTextPrompt prompt;
        prompt.expect(c.answer);
        // A refusal is answered with Ok; for accepted cases no box is scripted and none may
        // appear.
        testsupport::ScriptedMessageBoxes boxes;
        if (c.refused)
            boxes.expect(MsgAnswer::Ok);

        editCourseMemo(state, Other, platform::show);

        if (c.refused) {
            ASSERT_EQ(boxes.calls().size(), 1u);
            // The message names row 2 because Other is the second timetable entry.
            EXPECT_EQ(boxes.calls()[0].text,
                      QStringLiteral(
                          "2번째 행의 메모가 너무 깁니다. 메모는 10,000자를 넘을 수 없습니다."));
            EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
            EXPECT_EQ(boxes.calls()[0].icon, platform::MsgIcon::Exclamation);
            // A refused memo leaves the earlier memo and the flag as they were.
            EXPECT_EQ(courseMemo(state, Other), QStringLiteral("시험"));
            EXPECT_FALSE(state.timetableModified);
        } else {
            EXPECT_TRUE(boxes.calls().empty());
            EXPECT_EQ(courseMemo(state, Other), c.answer);
        }
        // Whatever memo was kept must survive a real save and load; entry 1 of what is read is
        // Other's row.
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.tvl"));
        QString error;
        EXPECT_TRUE(courselistfile::saveWithMemos(path, rowsToSave(state), &error))
            << error.toStdString();
        const auto read = courselistfile::loadWithMemos(path, &error);
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(read->at(1).memo, courseMemo(state, Other));
    }
}

TEST(BlockMenu, EmptyOrCancelledFirstMemoChangesNothing) {
    TimetableState state = twoCourses();
    const TimetableState before = state;
    testsupport::ScriptedTextPrompt prompt;
    // An empty answer with no memo present and a cancel both return no blocks and leave the state
    // unchanged.
    prompt.expect(QString()).expectCancel();
    EXPECT_TRUE(editCourseMemo(state, Number, platform::show).isEmpty());
    EXPECT_TRUE(editCourseMemo(state, Number, platform::show).isEmpty());
    EXPECT_EQ(state, before);
}

TEST(BlockMenu, MemoAsksNothingForACourseWithoutBlocksOrOfAnotherShape) {
    TimetableState state = twoCourses();
    // A caption without carriage returns lacks the name and room shape, so no prompt is shown for
    // that course.
    state.blocks[3].caption = QStringLiteral("이름만");
    testsupport::ScriptedTextPrompt prompt;
    // No row has this number, so there is nothing to ask about.
    EXPECT_TRUE(editCourseMemo(state, QStringLiteral("NONE-01"), platform::show).isEmpty());
    EXPECT_TRUE(editCourseMemo(state, Other, platform::show).isEmpty());
    EXPECT_TRUE(prompt.calls().empty());
}

TEST(BlockMenu, RemovalIsAskedWithoutIcon) {
    testsupport::ScriptedMessageBoxes boxes;
    // Yes then No are scripted; show returns them in that order, and only the first call is
    // inspected.
    boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::No);
    EXPECT_EQ(platform::show(removeCourseQuestion()), MsgAnswer::Yes);
    EXPECT_EQ(platform::show(removeCourseQuestion()), MsgAnswer::No);
    const auto& call = boxes.calls().at(0);
    EXPECT_EQ(call.text, QStringLiteral("정말 이 강의을 시간표에서 지우시겠습니까?"));
    EXPECT_EQ(call.title, QStringLiteral("넣은 강의에서 빼기"));
    EXPECT_EQ(call.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(call.icon, platform::MsgIcon::None);
}

} // namespace
