/*
 * Tests showPreview and clearPreview against FakeSurface. FakeSurface records the preview blocks
 * shown by index, the preview cursor, the room text and each call that turns search-list painting
 * back on. requestFor normalises the time and rooms and picks the policy from the group count and
 * the caller. A drawn preview places its blocks from 66 upward and leaves the lengthened room list
 * in RoomAssignment for the add that may follow. A failed one hides every block, resets the cursor
 * and rooms, and warns only for some times and callers.
 */
#include "preview/show_preview.h"

#include "common/colours.h"
#include "platform/ui/message_show.h"
#include "preview/normalise_time_string.h"
#include "preview/preview_messages.h"
#include "support/scripted_message_boxes.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace preview;
using platform::MsgAnswer;

namespace {

// The main window's side of a preview: PreviewBlocks 66 to 80, PreviewCursor, Labelwhere.
class FakeSurface : public PreviewSurface {
public:
    // Keyed by block index, so hiding clears every block and showing one again replaces it.
    QMap<int, PreviewBlock> visible;
    int previewCursor = 0;
    QString roomText;
    int paintingOnCalls = 0;

    void hidePreviewBlocks() override { visible.clear(); }
    void showPreviewBlock(const PreviewBlock& block) override {
        // ASSERT inside the override fails the test as soon as a block lands outside the preview
        // range.
        ASSERT_GE(block.index, FirstPreviewBlock);
        ASSERT_LE(block.index, LastPreviewBlock);
        visible.insert(block.index, block);
    }
    void setPreviewCursor(int cursor) override { previewCursor = cursor; }
    void setRoomText(const QString& text) override { roomText = text; }
    void searchListPaintingOn() override { ++paintingOnCalls; }
};

// Builds the request a caller would send: the normalised text and group count, the raw room text,
// and a policy chosen from group count and caller.
PreviewRequest requestFor(const QString& time, const QString& rooms, PreviewCaller caller) {
    const auto normalised = NormaliseTimeString(time, rooms);
    return {normalised.text,
            normalised.groupCount,
            QStringLiteral("CSE2010-01"),
            QStringLiteral("자료구조"),
            rooms,
            IdleBlockColour,
            previewPolicy(normalised.groupCount, caller)};
}

TEST(ShowPreview, DrawsBlocksAndLeavesRoomsForTheAdd) {
    testsupport::ScriptedMessageBoxes boxes;
    FakeSurface surface;
    surface.roomText = QStringLiteral("A,B");
    RoomAssignment rooms;

    const auto outcome = showPreview(requestFor(QStringLiteral("월1,3 금2"), QStringLiteral("A,B"),
                                                PreviewCaller::SearchResults),
                                     rooms, surface, platform::show);

    EXPECT_EQ(outcome, PreviewOutcome::Drawn);
    // 월1,3 has a gap, so 월1, 월3 and 금2 become three blocks, 66, 67 and 68, and the cursor ends on
    // the last one.
    EXPECT_EQ(surface.visible.keys(), QList<int>({66, 67, 68}));
    // Block 67 takes the second entry of the lengthened list A,A,B,B. Its caption is therefore the
    // name, a carriage return and A.
    EXPECT_EQ(surface.visible[67].caption, QStringLiteral("자료구조\rA"));
    EXPECT_EQ(surface.previewCursor, 68);
    EXPECT_EQ(surface.roomText, QStringLiteral("A,A,B,B"));
    EXPECT_EQ(surface.paintingOnCalls, 1);
    EXPECT_EQ(rooms.roomText(), QStringLiteral("A,A,B,B"));
    // Three blocks took three rooms, so the index stands at 3.
    EXPECT_EQ(rooms.roomIndex(), 3);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST(ShowPreview, ReplacesTheOldPreview) {
    FakeSurface surface;
    RoomAssignment rooms;
    const QString roomText = QStringLiteral("R");
    showPreview(
        requestFor(QStringLiteral("월1,2,3 화1 수1 목1"), roomText, PreviewCaller::Favourites),
        rooms, surface, platform::show);
    // 월1,2,3 is one run, so the four groups give four blocks.
    ASSERT_EQ(surface.visible.size(), 4);

    // The same course again with a gap: nothing of the earlier preview joins its runs.
    showPreview(requestFor(QStringLiteral("월1,3"), roomText, PreviewCaller::Favourites), rooms,
                surface, platform::show);
    EXPECT_EQ(surface.visible.keys(), QList<int>({66, 67}));
    // Both rects share a column. Period 3 sits 76 pixels, two heights of 38, below period 1.
    EXPECT_EQ(surface.visible[66].rect, QRect(76, 59, 97, 38));
    EXPECT_EQ(surface.visible[67].rect, QRect(76, 135, 97, 38));
    EXPECT_EQ(surface.previewCursor, 67);
}

TEST(ShowPreview, UndrawableTimeEndsWithoutAnyBlock) {
    const struct {
        const char* time;
        PreviewCaller caller;
        bool warns;
    } cases[] = {
        {"월1,2 일3", PreviewCaller::SearchResults, true},
        {"월1,2 일3", PreviewCaller::Favourites, true},
        {"월1,3,5,7 화1,3,5,7 수1,3,5,7 목1,3,5,7 금1", PreviewCaller::SearchResults, true},
        {"월x 화1 수1", PreviewCaller::Favourites, true},
        {"월x 화1 수1", PreviewCaller::SearchResults, false},
        {"월13-2", PreviewCaller::SearchResults, false},
        {"월13-2", PreviewCaller::Favourites, true},
        {"월 화", PreviewCaller::Favourites, true},
    };
    // Sunday times and the long list warn from both callers. 월x and 월13-2 warn only from
    // favourites, and 월 화 warns from favourites.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        testsupport::ScriptedMessageBoxes boxes;
        if (c.warns)
            boxes.expect(MsgAnswer::Ok);
        FakeSurface surface;
        RoomAssignment rooms;
        // A preview of another course is on the timetable.
        showPreview(requestFor(QStringLiteral("금1,2"), QStringLiteral("X"), c.caller), rooms,
                    surface, platform::show);
        // A one-block preview is drawn first, so the failure must also remove blocks it did not
        // draw itself.
        ASSERT_EQ(surface.visible.size(), 1);

        const auto outcome =
            showPreview(requestFor(QString::fromUtf8(c.time), QStringLiteral("A,B"), c.caller),
                        rooms, surface, platform::show);

        EXPECT_EQ(outcome, PreviewOutcome::Failed);
        EXPECT_TRUE(surface.visible.isEmpty());
        EXPECT_EQ(surface.previewCursor, NoPreviewBlock);
        EXPECT_EQ(surface.paintingOnCalls, 1); // only the earlier preview's normal end
        // Rooms fall back to the failed request's own text with nothing taken.
        EXPECT_EQ(rooms.roomText(), QStringLiteral("A,B"));
        EXPECT_EQ(rooms.roomIndex(), 0);
        ASSERT_EQ(boxes.calls().size(), c.warns ? 1u : 0u);
        if (c.warns) {
            const auto& call = boxes.calls()[0];
            EXPECT_EQ(call.title, QStringLiteral("스크롤 속도가 너무 빠릅니다!"));
            EXPECT_EQ(call.text,
                      QStringLiteral("검색된 강의 리스트에서 과목을 다시 선택하여 주십시오.\r\n"
                                     "현재 화면에 잘못된 영역 표시가 나타날 수 있습니다.\r\n\r\n"
                                     "무시하시고 다시 강좌를 선택하여 주십시오."));
            EXPECT_EQ(call.icon, platform::MsgIcon::Exclamation);
            EXPECT_EQ(call.buttons, platform::MsgButtons::Ok);
        }
    }
}

TEST(ShowPreview, ClearPreviewHidesEveryBlock) {
    FakeSurface surface;
    RoomAssignment rooms;
    showPreview(
        requestFor(QStringLiteral("월1,3"), QStringLiteral("R"), PreviewCaller::SearchResults),
        rooms, surface, platform::show);
    clearPreview(surface);
    EXPECT_TRUE(surface.visible.isEmpty());
    // Clearing resets the cursor as well as hiding the blocks.
    EXPECT_EQ(surface.previewCursor, NoPreviewBlock);
}

} // namespace
