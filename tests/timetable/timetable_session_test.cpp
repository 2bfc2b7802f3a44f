/*
 * Tests that TimetableSession emits blocksChanged, listChanged and modifiedChanged only for what
 * each call changed, with one QSignalSpy per signal. A test selects a row by the same path the
 * detail panel takes, adds or removes it, and then reads the spies' counts and first arguments.
 * Clearing the spies between steps keeps each step's counts apart.
 */
#include "timetable/timetable_session.h"

#include "timetable_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// The session announces what its calls changed, so that the views need not be told.

using namespace timetable;
using namespace timetabletest;

namespace {

struct Spies {
    explicit Spies(TimetableSession& session)
        : blocks(&session, &TimetableSession::blocksChanged),
          list(&session, &TimetableSession::listChanged),
          modified(&session, &TimetableSession::modifiedChanged) {}

    void clear() {
        blocks.clear();
        list.clear();
        modified.clear();
    }

    QSignalSpy blocks;
    QSignalSpy list;
    QSignalSpy modified;
};

// The panel's time goes to select first and the panel's rooms follow in a separate setRooms call.
void selectRow(TimetableSession& session, const CourseListRow& row) {
    const preview::CourseSelection selection =
        preview::selectCourse(row, preview::CourseList::SearchResults);
    session.select(selection.course, selection.panel.time);
    session.setRooms(preview::RoomAssignment(selection.panel.rooms));
}

TEST(TimetableSession, AddAndRemovalAnnounceTheirBlocksTheListAndTheChangeFlag) {
    TimetableSession session;
    session.setPalette(BlockPalette::defaults());
    session.setRandomSource([](int) { return 0; });
    Spies spies(session);

    selectRow(session, courseRow(QStringLiteral("CSE1010-01"), "월1 수3", "A,B"));
    ASSERT_TRUE(session.addSelected(CatalogStamp).added);
    ASSERT_EQ(spies.blocks.count(), 1);
    // blocksChanged carries the indices of the blocks a call touched: the two times 월1 and 수3 give
    // two indices, {1, 2}.
    EXPECT_EQ(spies.blocks.at(0).at(0).value<QList<int>>(), QList<int>({1, 2}));
    EXPECT_EQ(spies.list.count(), 1);
    ASSERT_EQ(spies.modified.count(), 1);
    EXPECT_TRUE(spies.modified.at(0).at(0).toBool());

    // The same course again is refused and changes nothing.
    spies.clear();
    EXPECT_FALSE(session.addSelected(CatalogStamp).added);
    // The flag is already true after the add, so setting it again emits nothing, just as the
    // refused add emits nothing.
    session.setModified(true);
    EXPECT_EQ(spies.blocks.count() + spies.list.count() + spies.modified.count(), 0);

    // Clearing the flag emits the first modifiedChanged; the removal sets it again, which gives
    // the second, true.
    session.setModified(false);
    ASSERT_TRUE(session.removeSelected());
    ASSERT_EQ(spies.blocks.count(), 1);
    EXPECT_EQ(spies.blocks.at(0).at(0).value<QList<int>>(), QList<int>({1, 2}));
    EXPECT_EQ(spies.list.count(), 1);
    ASSERT_EQ(spies.modified.count(), 2);
    EXPECT_TRUE(spies.modified.at(1).at(0).toBool());
    EXPECT_EQ(session.state().timetableEntryCount(), 0);
}

TEST(TimetableSession, DayCellsAloneAnnounceNoBlockAndTheResetKeepsTheChangeFlag) {
    TimetableSession session;
    Spies spies(session);
    TimetableState taken;
    taken.occupancy.setCell(3, 2, QStringLiteral("CSE1010-01 "));
    taken.timetableModified = true;
    // Only an occupancy cell is taken and no block is visible, so blocksChanged carries an empty
    // list and listChanged stays silent.
    session.setState(taken);
    ASSERT_EQ(spies.blocks.count(), 1);
    EXPECT_TRUE(spies.blocks.at(0).at(0).value<QList<int>>().isEmpty());
    EXPECT_EQ(spies.list.count(), 0);
    EXPECT_EQ(spies.modified.count(), 1);

    spies.clear();
    // reset empties the cells and announces the blocks but leaves the modified flag, so no
    // modifiedChanged follows.
    session.reset();
    EXPECT_EQ(spies.blocks.count(), 1);
    EXPECT_EQ(spies.modified.count(), 0);
    EXPECT_TRUE(session.state().timetableModified);
    EXPECT_EQ(session.state().occupancy.cell(3, 2), QString());
}

} // namespace
