/*
 * Tests RoomAssignment, which gives each drawn block a room from a comma-separated room text.
 * Through forsplitnum it lengthens the room list when a block index runs past its end. The tests
 * check the captions the blocks end up with, and the room text and index left behind. They also
 * check how rewind and a fresh instance change what a later add takes.
 */
#include "preview/room_assignment.h"

#include <gtest/gtest.h>

using preview::RoomAssignment;

namespace {

// Draws the given number of blocks and returns their captions as they stand at the end. When a
// block recaptions the one before it, the last collected caption is overwritten rather than a new
// one added.
QStringList roomsOfBlocks(RoomAssignment& rooms, int blocks) {
    QStringList shown;
    for (int i = 0; i < blocks; ++i) {
        const auto block = rooms.nextBlockRoom();
        if (block.recaptionPrevious)
            shown.back() = *block.recaptionPrevious;
        shown << block.room;
    }
    return shown;
}

TEST(RoomAssignment, IndexWithinTheListChangesNothing) {
    RoomAssignment rooms(QStringLiteral("first,second"));
    QString recaption;
    EXPECT_EQ(rooms.forsplitnum(0, &recaption), 0);
    EXPECT_EQ(rooms.forsplitnum(1, &recaption), 1);
    EXPECT_TRUE(recaption.isEmpty());
    EXPECT_EQ(rooms.roomText(), QStringLiteral("first,second"));
    EXPECT_EQ(rooms.roomIndex(), 0);
}

TEST(RoomAssignment, IndexPastTheEndLengthensTheList) {
    RoomAssignment rooms(QStringLiteral("first,second"));
    QString recaption;
    EXPECT_EQ(rooms.forsplitnum(2, &recaption), 2);
    // Index 2 is one past a two-room list, so each room is doubled, giving four entries. The
    // caption the earlier block must take back is reported as first.
    EXPECT_EQ(rooms.roomText(), QStringLiteral("first,first,second,second"));
    EXPECT_EQ(*rooms.roomList(), QStringList({"first", "first", "second", "second"}));
    EXPECT_EQ(recaption, QStringLiteral("first"));
}

TEST(RoomAssignment, BlocksTakeRoomsInDrawingOrder) {
    const struct {
        const char* roomText;
        int blocks;
        QStringList shown;
        const char* roomTextAfter;
    } cases[] = {
        {"first,second", 3, {"first", "first", "second"}, "first,first,second,second"},
        {"1,2,3", 4, {"1", "2", "2", "3"}, "1,1,2,3,2"},
        {"A,B", 5, {"A", "A", "B", "B", "B"}, "A,A,A,B,B,A"},
        // Without a comma every block shows the whole room text.
        {"A101", 3, {"A101", "A101", "A101"}, "A101"},
        {" ", 2, {" ", " "}, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roomText);
        RoomAssignment rooms(QString::fromUtf8(c.roomText));
        EXPECT_EQ(roomsOfBlocks(rooms, c.blocks), c.shown);
        EXPECT_EQ(rooms.roomText(), QString::fromUtf8(c.roomTextAfter));
        // The index advances once per block when a room list exists, and stays 0 when none was
        // built.
        EXPECT_EQ(rooms.roomIndex(), rooms.roomList() ? c.blocks : 0);
    }
}

TEST(RoomAssignment, AddAfterPreviewTakesTheLengthenedRooms) {
    RoomAssignment rooms(QStringLiteral("1,2,3"));
    roomsOfBlocks(rooms, 4);

    // An add outside a replay rewinds what the preview left; its blocks show no recaption.
    rooms.rewind();
    // After rewind the four blocks read the lengthened list 1,1,2,3,2 from its start. That is why
    // they get 1,1,2,3 instead of the 1,2,2,3 the preview showed.
    QStringList placed;
    for (int i = 0; i < 4; ++i)
        placed << rooms.nextBlockRoom().room;
    EXPECT_EQ(placed, QStringList({"1", "1", "2", "3"}));

    // A replayed add starts afresh.
    RoomAssignment replay(QStringLiteral("1,2,3"));
    placed.clear();
    for (int i = 0; i < 4; ++i)
        placed << replay.nextBlockRoom().room;
    EXPECT_EQ(placed, QStringList({"1", "2", "3", "3"}));
}

TEST(RoomAssignment, NoListYetIsTakenFromTheRoomText) {
    RoomAssignment rooms(QStringLiteral("A101"));
    EXPECT_FALSE(rooms.roomList());
    // Asking for index 0 is enough to build the list from the room text, one entry per
    // comma-separated part.
    EXPECT_EQ(rooms.forsplitnum(0), 0);
    EXPECT_EQ(*rooms.roomList(), QStringList({"A101"}));
    // A single room is repeated when the list runs out.
    EXPECT_EQ(rooms.forsplitnum(3), 3);
    EXPECT_EQ(rooms.roomList()->at(3), QStringLiteral("A101"));
}

} // namespace
