/*
 * Drives the search session's begin and end with their signals, the action that waits for a
 * search, per-column sort turns, the occupancy grid's bounds, the installed catalog reader and the
 * timetable session. Each test builds its object on its own stack. QSignalSpy counts the signals,
 * and deferred work runs only when a test turns the event loop by hand. The installed-catalog test
 * points APPDATA at a temporary folder and unsets it before it returns.
 */
#include "catalog/installed_catalog.h"
#include "common/sort_turns.h"
#include "search/after_search.h"
#include "search/search_session.h"
#include "timetable/occupancy_grid.h"
#include "timetable/timetable_session.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The core objects of the main window, built and used without any widget.

namespace {

using search::ResultFill;
using search::SearchSession;

TEST(SearchSession, IsSearchingFromBeginUntilEndWhichSignalsOnce) {
    SearchSession session;
    QSignalSpy started(&session, &SearchSession::started);
    QSignalSpy finished(&session, &SearchSession::finished);
    EXPECT_FALSE(session.isSearching());

    // Stop and end while idle emit nothing; finished is counted only for a search that was begun.
    session.stop(); // nothing while idle
    session.end(ResultFill::End::Completed);
    EXPECT_EQ(finished.count(), 0);

    session.begin();
    // A second begin while searching neither restarts the search nor signals again, so started
    // stays at one.
    session.begin();
    EXPECT_TRUE(session.isSearching());
    EXPECT_EQ(started.count(), 1);
    // Begin alone creates no result fill.
    EXPECT_EQ(session.fill(), nullptr);

    session.end(ResultFill::End::Stopped);
    // The second end finds the session idle and is ignored, so finished fires once, carrying the
    // first end's reason.
    session.end(ResultFill::End::Stopped);
    EXPECT_EQ(session.state(), SearchSession::State::Idle);
    ASSERT_EQ(finished.count(), 1);
    // The End value is the signal's first argument and is read back through QVariant.
    EXPECT_EQ(finished.at(0).at(0).value<ResultFill::End>(), ResultFill::End::Stopped);
}

TEST(SearchSession, LastQueryKeepsTheSearchFlagsOnlyWhileUnchanged) {
    SearchSession session;
    // The two flags are set true here and read back below as courseSearch and ordered.
    const search::SearchQuery course{
        {QStringLiteral("SELECT * FROM sugang WHERE a order by num"), {QStringLiteral("x")}},
        true,
        true};
    session.setLastSearch(course);
    EXPECT_EQ(session.lastQuery().sql, course.query.sql);
    EXPECT_TRUE(session.lastQueryAsSearch().courseSearch);
    EXPECT_TRUE(session.lastQueryAsSearch().ordered);

    // A reader of the catalog's log replaces LastQuery: no course search is left.
    session.setLastQuery({QStringLiteral("SELECT * FROM log"), {}});
    const search::SearchQuery now = session.lastQueryAsSearch();
    EXPECT_EQ(now.query.sql, QStringLiteral("SELECT * FROM log"));
    EXPECT_FALSE(now.courseSearch);
    EXPECT_FALSE(now.ordered);
}

// What waits for a search acts once, from the event loop after the search's end, and not
// while another search runs.
TEST(AfterSearch, ActsOnceFromTheEventLoopOnceTheSearchHasEnded) {
    SearchSession session;
    int acts = 0;
    bool searchingWhenActed = false;
    search::AfterSearch after(session, QStringLiteral("Timer1"), [&] {
        ++acts;
        searchingWhenActed = session.isSearching();
    });
    EXPECT_EQ(after.objectName(), QStringLiteral("Timer1"));
    // Each turn runs one pass of the event loop, which is where AfterSearch delivers its action.
    const auto turn = [] { QCoreApplication::processEvents(); };

    // Armed during a search: nothing until its end, and then not inside finished().
    session.begin();
    after.arm();
    // Arming twice still gives a single act, as the count of one after the end shows.
    after.arm();
    turn();
    EXPECT_EQ(acts, 0);
    EXPECT_TRUE(after.isArmed());
    // This single-shot slot checks that the action has not run while finished is being delivered.
    QObject::connect(
        &session, &SearchSession::finished, &session, [&] { EXPECT_EQ(acts, 0); },
        Qt::SingleShotConnection);
    session.end(ResultFill::End::Stopped);
    // Right after end the action is still pending; it runs only at the next pass of the loop.
    EXPECT_EQ(acts, 0);
    turn();
    EXPECT_EQ(acts, 1);
    EXPECT_FALSE(after.isArmed());

    // Another search started before it could act: it waits for that one's end.
    session.begin();
    after.arm();
    session.end(ResultFill::End::Stopped);
    // A search begun before the loop turns holds the armed action back until that search ends too.
    session.begin();
    turn();
    EXPECT_EQ(acts, 1);
    session.end(ResultFill::End::Completed);
    turn();
    EXPECT_EQ(acts, 2);
    // searchingWhenActed stayed false, so the action never ran during a search.
    EXPECT_FALSE(searchingWhenActed);

    // Armed with no search running: at the event loop's next turn. An end with nothing
    // armed does nothing.
    QSignalSpy acted(&after, &search::AfterSearch::acted);
    // With no search running, arm still defers to the next turn rather than acting at once.
    after.arm();
    EXPECT_EQ(acts, 2);
    turn();
    EXPECT_EQ(acts, 3);
    EXPECT_EQ(acted.count(), 1);
    session.begin();
    // An end with nothing armed leaves acts at three.
    session.end(ResultFill::End::Completed);
    turn();
    EXPECT_EQ(acts, 3);
}

TEST(SortTurns, EachColumnStartsAscendingAndTakesTurns) {
    SortTurns turns;
    // Each column keeps its own turn: column 5 starts ascending even though column 3 has already
    // taken one.
    EXPECT_EQ(turns.take(3), Qt::AscendingOrder);
    EXPECT_EQ(turns.take(5), Qt::AscendingOrder);
    EXPECT_EQ(turns.take(3), Qt::DescendingOrder);
    EXPECT_EQ(turns.take(3), Qt::AscendingOrder);
    EXPECT_EQ(turns.take(5), Qt::DescendingOrder);
}

TEST(OccupancyGrid, TextAtIsEmptyOutsideTheDayCells) {
    timetable::OccupancyGrid grid;
    grid.setCell(1, 2, QStringLiteral("MAT1010-02 "));
    grid.setCell(28, 7, QStringLiteral("CSE2010-01 "));
    EXPECT_EQ(grid.textAt(1, 2), QStringLiteral("MAT1010-02 "));
    EXPECT_EQ(grid.textAt(28, 7), QStringLiteral("CSE2010-01 "));
    // The probes sit just outside the two set corners (1,2) and (28,7), and each one reads empty.
    for (const auto& [row, column] : {std::pair{1, 1}, {0, 2}, {29, 2}, {1, 8}})
        EXPECT_TRUE(grid.textAt(row, column).isEmpty()) << row << "," << column;
}

TEST(InstalledCatalog, NoFileAndAFileThatIsNoCatalogAreMissing) {
    QTemporaryDir appData;
    ASSERT_TRUE(appData.isValid());
    // The catalog path is taken from this variable, so the tests read and write under the
    // temporary folder.
    qputenv("APPDATA", appData.path().toLocal8Bit());
    ASSERT_TRUE(QDir(appData.path()).mkpath(QStringLiteral("Tavelor_Moraen")));

    const catalog::InstalledCatalog missing = catalog::readInstalledCatalog();
    EXPECT_EQ(missing.reading, catalog::InstalledCatalog::Reading::Missing);
    // A missing catalog gives no stamp.
    EXPECT_FALSE(missing.stamp());

    QFile junk(catalog::catalogPath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a catalog");
    junk.close();
    // A file that does not open as a catalog is no catalog.
    const catalog::InstalledCatalog unreadable = catalog::readInstalledCatalog();
    EXPECT_EQ(unreadable.reading, catalog::InstalledCatalog::Reading::Missing);
    EXPECT_FALSE(unreadable.isRead());
    EXPECT_FALSE(unreadable.loadRecord);
    qunsetenv("APPDATA");
}

TEST(InstalledCatalog, StampOfTheLastLoadRecord) {
    catalog::InstalledCatalog read;
    read.reading = catalog::InstalledCatalog::Reading::Read;
    // A read catalog with no load record still has no stamp.
    EXPECT_FALSE(read.stamp());
    read.loadRecord = QStringLiteral("2014-2-x");
    // The stamp comes from the load record's text: "2014-2-x" gives year 2014 and term code 2.
    const std::optional<catalog::CatalogStamp> stamp = read.stamp();
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->year, QStringLiteral("2014"));
    EXPECT_EQ(stamp->termCode(), QStringLiteral("2"));
}

TEST(TimetableSession, WithNothingSelectedTheAddChangesNothingAndTheResetKeepsTheChangeFlag) {
    timetable::TimetableSession session;
    // Selecting with nullopt records only a time, so addSelected has no course to add and returns
    // a message instead.
    session.select(std::nullopt, QStringLiteral("월1,2"));
    const timetable::TimetableState before = session.state();
    const timetable::AddResult result = session.addSelected(0);
    EXPECT_FALSE(result.added);
    EXPECT_TRUE(result.message.has_value());
    EXPECT_EQ(session.state(), before);

    timetable::TimetableState counted;
    counted.courseCount = 3;
    counted.timetableModified = true;
    session.setState(counted);
    // Reset sets the course count back to zero but leaves timetableModified as it was.
    session.reset();
    EXPECT_EQ(session.state().courseCount, 0);
    EXPECT_TRUE(session.state().timetableModified);

    // clearSelection drops the selected time as well as the course.
    session.clearSelection();
    EXPECT_FALSE(session.selected());
    EXPECT_TRUE(session.selectedTime().isEmpty());
}

} // namespace
