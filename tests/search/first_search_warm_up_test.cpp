/*
 * Exercises FirstSearchWarmUp, which reads a catalog in slices through runSlice and emits finished
 * once when it ends. It can end by reading every row, by stop() or by failing to open the catalog.
 * The later tests find it as a named child of the search window. They check that it runs on the
 * event loop after start-up, is destroyed once done, and is stopped by a search or by opening the
 * catalog wizard, with the search results left unchanged.
 */
#include "fixture_catalog.h"
#include "search_window_fixture.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"

#include "search/first_search_warm_up.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using search::FirstSearchWarmUp;
using searchtest::SearchWindow;

// Numbers are zero-padded to four digits and names end in i % 10, so 300 courses give 0001-01 to
// 0300-01 with every digit 0 to 9. For example, i = 12 gives 0012-01 and 강좌2.
QList<CourseRecord> courses(int count) {
    QList<CourseRecord> list;
    for (int i = 1; i <= count; ++i)
        list.append(fixtureCourse(QStringLiteral("%1-01").arg(i, 4, 10, QLatin1Char('0')),
                                  QStringLiteral("강좌%1").arg(i % 10), "3", "월1",
                                  QStringLiteral("일반교양 - 인문계열")));
    return list;
}

// Counts only the slices that returned true, so the last call, which reports nothing left, is not
// counted.
int runToEnd(FirstSearchWarmUp& warmUp) {
    int slices = 0;
    while (warmUp.runSlice())
        ++slices;
    return slices;
}

TEST(FirstSearchWarmUp, ReadsTheWholeCatalogAndDrawsEveryCharacterItsRowsHold) {
    const FixtureCatalog catalog(courses(300));
    FirstSearchWarmUp warmUp(catalog.path(), QFont());
    QSignalSpy finished(&warmUp, &FirstSearchWarmUp::finished);

    runToEnd(warmUp);

    EXPECT_FALSE(warmUp.isRunning());
    EXPECT_EQ(warmUp.rowsRead(), 300);
    // Among them the name's 강, 좌 and ten digits, the area's Hangul and the time's 월.
    EXPECT_GT(warmUp.charactersDrawn(), 20);
    // finished fires once, and a further runSlice neither restarts the work nor emits again.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(warmUp.runSlice());
    EXPECT_EQ(finished.count(), 1);
}

TEST(FirstSearchWarmUp, AStopEndsItAtOnce) {
    const FixtureCatalog catalog(courses(3));
    FirstSearchWarmUp warmUp(catalog.path(), QFont());
    QSignalSpy finished(&warmUp, &FirstSearchWarmUp::finished);
    ASSERT_TRUE(warmUp.runSlice()); // the cursor

    warmUp.stop();

    EXPECT_FALSE(warmUp.isRunning());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(warmUp.runSlice());
    EXPECT_EQ(warmUp.rowsRead(), 0);
    // A second stop on a warm-up that has already ended emits no further finished.
    warmUp.stop();
    EXPECT_EQ(finished.count(), 1);
}

TEST(FirstSearchWarmUp, NoCatalogOrADamagedOneEndsItWithoutAWord) {
    testsupport::ScriptedMessageBoxes boxes; // any box fails the test
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.mdb"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no catalog at all");
    file.close();

    // Covers a missing file, a file holding plain bytes instead of a database, and an empty path.
    // Each must end with no rows read and one finished.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.mdb")), damaged, QString()}) {
        FirstSearchWarmUp warmUp(path, QFont());
        QSignalSpy finished(&warmUp, &FirstSearchWarmUp::finished);
        runToEnd(warmUp);
        EXPECT_FALSE(warmUp.isRunning()) << qPrintable(path);
        EXPECT_EQ(warmUp.rowsRead(), 0) << qPrintable(path);
        EXPECT_EQ(finished.count(), 1) << qPrintable(path);
    }
    EXPECT_TRUE(boxes.calls().empty());
}

// Looks up the warm-up by object name; a null result means the window has none.
FirstSearchWarmUp* warmUpOf(frmDemo& w) {
    return w.findChild<FirstSearchWarmUp*>(QStringLiteral("firstSearchWarmUp"));
}

TEST(FirstSearchWarmUp, RunsAfterStartUpOnTheEventLoopAndThenGoes) {
    SearchWindow s;
    // A QPointer turns null when its object is destroyed, which is how the test sees the warm-up
    // go.
    QPointer<FirstSearchWarmUp> warmUp = warmUpOf(s.w());
    ASSERT_TRUE(warmUp);
    // Start-up is over before the warm-up reads anything.
    EXPECT_TRUE(warmUp->isRunning());
    EXPECT_EQ(warmUp->rowsRead(), 0);

    EXPECT_TRUE(searchtest::waitFor([&] { return warmUp.isNull(); }));
    // The search after it is the same search.
    s.search(QStringLiteral("글쓰기"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0002-01"}));
}

TEST(FirstSearchWarmUp, ASearchStopsItAndRunsAsEver) {
    SearchWindow s;
    QPointer<FirstSearchWarmUp> warmUp = warmUpOf(s.w());
    ASSERT_TRUE(warmUp);

    s.search(QStringLiteral("글쓰기"));

    // By the time search() returns, the warm-up is either destroyed or no longer running, and it
    // has read no row.
    EXPECT_TRUE(warmUp.isNull() || !warmUp->isRunning());
    EXPECT_EQ(warmUp ? warmUp->rowsRead() : 0, 0);
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0002-01"}));
}

// The wizard may write into the catalog the warm-up reads: opening it ends the warm-up.
TEST(FirstSearchWarmUp, TheCatalogWizardStopsIt) {
    SearchWindow s;
    QPointer<FirstSearchWarmUp> warmUp = warmUpOf(s.w());
    ASSERT_TRUE(warmUp);
    ASSERT_TRUE(warmUp->isRunning());
    bool runningWithWizard = true;
    bool wizardShown = false;
    // Every millisecond the timer looks for a modal widget while the wizard is open. It records
    // once whether the warm-up was still running, then closes the dialog so the test can go on.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || wizardShown)
            return;
        wizardShown = true;
        runningWithWizard = warmUp && warmUp->isRunning();
        dialog->close();
    });
    watch.start(1);
    testsupport::child<QAction>(s.w(), "mnusugang_0")->trigger();
    ASSERT_TRUE(searchtest::waitFor([&] { return wizardShown; }));
    EXPECT_FALSE(runningWithWizard);
}

} // namespace
