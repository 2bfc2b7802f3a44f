/*
 * Runs the program's start-up with a scripted clock, scripted message boxes and a fresh data
 * folder, and checks when the catalog wizard appears and what follows. start arms a timer that
 * waits for the wizard to be visible, records whether it is modal and hands it to a callback that
 * acts as the student would. Boxes must be scripted before start is called. The tests cover a
 * first run that installs a track, three start-up questions whose Yes opens the wizard, and the
 * menu item that waits for a running search.
 */
#include "app/startup_texts.h"
#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "catalog/catalog_file.h"
#include "catalog/catalog_install.h"
#include "catalog/catalog_schema.h"
#include "catalog/ui/wizard.h"
#include "platform/ui/ButtonPlus.h"
#include "search/area_box_list.h"
#include "support/main_window_readers.h"
#include "support/started_main_window.h"
#include "wizard_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using catalog::Track;
using platform::MsgAnswer;
using testsupport::child;
using wizardtest::readBytes;

// Runs the start-up; whatever the wizard is shown, `inWizard` acts on it while it is
// open, as the student would.
class WizardStartupTest : public ::testing::Test {
protected:
    // The 5 ms timer is started before main.start(), so it can reach a wizard shown during
    // start-up. It stops before calling inWizard, so the callback runs once.
    bool start(std::function<void(wizard&)> inWizard) {
        main.make();
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            wizard* shown = windows.loaded<wizard>();
            if (!shown || !shown->isVisible())
                return;
            watch.stop();
            wizardSeenModal = shown->isModal();
            inWizard(*shown);
        });
        watch.start();
        return main.start();
    }

    // Declared before main, so it is built first; main is told not to make its own data folder, so
    // the program uses this one.
    wizardtest::DataFolder folder;
    // Each test scripts the boxes it expects.
    testsupport::StartedMainWindow main{{.screenWidth = 1920,
                                         .now = QDateTime(QDate(2014, 3, 9), QTime(12, 0)),
                                         .answers = {},
                                         .ownDataFolder = false,
                                         .startNow = false}};
    // References into main, so the tests can use short names.
    testsupport::ScriptedSystemClock& clock = main.clock;
    testsupport::ScriptedMessageBoxes& boxes = main.boxes;
    WindowRegistry& windows = main.windows;
    std::unique_ptr<frmDemo>& window = main.w;
    bool wizardSeenModal = false;
};

TEST_F(WizardStartupTest, FirstRunYesInstallsTheChosenTrack) {
    // Yes answers the no-catalog question, and the two Ok answers cover the boxes after the
    // install; the third box's title is checked below.
    boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);

    ASSERT_TRUE(start([](wizard& w) {
        // Option2 is the engineering track, as the installed-copy check below shows.
        child<QRadioButton>(w, "Option2")->setChecked(true);
        child<platform::ButtonPlus>(w, "ButtonPlus1")->click();
    }));

    EXPECT_TRUE(wizardSeenModal);
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[0].text, startuptexts::NoCatalog);
    EXPECT_EQ(boxes.calls()[2].title, "수강편람 불러오기 완료");
    EXPECT_EQ(windows.loaded<wizard>(), nullptr);
    wizardtest::expectInstalledCopyOf(folder.packaged(Track::Engineering), clock.now());
    EXPECT_EQ(window->windowTitle(), "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 공학계열");
    // The engineering track gives 39 entries; the architecture track below gives 40.
    ASSERT_EQ(testsupport::child<QComboBox>(*window, "Combo1")->count(), 39);
    EXPECT_EQ(testsupport::child<QComboBox>(*window, "Combo1")->itemText(3),
              ":: ABEEK 교양교과 - 전체 ::");
    EXPECT_EQ(testsupport::child<QComboBox>(*window, "Combo1")->itemText(36), "영역선택 #1");
}

// prepare sets up the data folder before start-up; question is the text the first box must show.
struct QuestionCase {
    const char* id;
    void (*prepare)();
    QString question;
};

// OldCatalog is installed at the clock's starting time, and the test moves the clock 11 days on
// before start-up, matching oldCatalogQuestion(11).
const QuestionCase kQuestions[] = {
    {"NoCatalog", [] {}, startuptexts::NoCatalog},
    {"EmptyCatalog", [] { catalog::writeEmptyCatalog(catalog::catalogPath()); },
     startuptexts::EmptyCatalog},
    // Installed on 9 March 2014 (the catalog's own record says 6 March); start-up runs on
    // 20 March.
    {"OldCatalog", [] { ASSERT_FALSE(catalog::installTrackCatalog(Track::Architecture)); },
     startuptexts::oldCatalogQuestion(11)},
};

class WizardQuestionTest : public WizardStartupTest,
                           public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(WizardQuestionTest, YesOpensTheWizardAndClosingItChangesNothing) {
    // Runs before setNow, so an install made by prepare is timed at the fixture's starting clock.
    GetParam().prepare();
    clock.setNow(QDateTime(QDate(2014, 3, 20), QTime(12, 0)));
    // Taken after prepare, so closing the wizard must leave the prepared catalog unchanged byte
    // for byte.
    const QByteArray catalogBefore = readBytes(catalog::catalogPath());
    // Only one answer is scripted: closing the wizard must lead to no further box.
    boxes.expect(MsgAnswer::Yes);
    bool opened = false;

    ASSERT_TRUE(start([&opened](wizard& w) {
        opened = true;
        w.close();
    }));

    EXPECT_TRUE(opened);
    EXPECT_TRUE(wizardSeenModal);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, GetParam().question);
    EXPECT_EQ(windows.loaded<wizard>(), nullptr);
    EXPECT_EQ(readBytes(catalog::catalogPath()), catalogBefore);
}

INSTANTIATE_TEST_SUITE_P(Questions, WizardQuestionTest, ::testing::ValuesIn(kQuestions),
                         [](const auto& info) { return std::string(info.param.id); });

// After the first install the student changes track from the catalog menu; while a search
// runs the wizard waits until the status is back at rest.
TEST_F(WizardStartupTest, CatalogMenuOpensTheWizardOnceNoSearchRuns) {
    // The first install goes through the wizard with Option1.
    boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    ASSERT_TRUE(start([](wizard& w) {
        child<QRadioButton>(w, "Option1")->setChecked(true);
        child<platform::ButtonPlus>(w, "ButtonPlus1")->click();
    }));
    QAction* item = nullptr;
    for (QAction* action : testsupport::child<QMenu>(*window, "mnuSugangTOP")->actions()) {
        if (action->text() == "수강편람 마법사")
            item = action;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F2));

    // Only two Ok answers, for the second install's boxes; opening the wizard from the menu is not
    // preceded by a question.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        wizard* shown = windows.loaded<wizard>();
        if (!shown || !shown->isVisible())
            return;
        watch.stop();
        opened = true;
        child<QRadioButton>(*shown, "Option3")->setChecked(true);
        child<platform::ButtonPlus>(*shown, "ButtonPlus1")->click();
    });
    watch.start();
    // A search is begun before the item is triggered, so the wizard must wait.
    window->search().begin();
    item->trigger();
    QElapsedTimer waited;
    waited.start();
    // 300 ms of event processing without the wizard opening shows that it waits while the search
    // runs.
    while (waited.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(opened);

    // Ending the search returns the status to rest, which lets the waiting wizard open.
    window->search().end(search::ResultFill::End::Stopped);
    waited.restart();
    // Loops until the wizard has opened and then closed; the 10 s limit fails the test instead of
    // hanging it.
    while (!opened || windows.loaded<wizard>()) {
        ASSERT_LT(waited.elapsed(), 10000);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Option3 installed the architecture track.
    wizardtest::expectInstalledCopyOf(folder.packaged(Track::Architecture), clock.now());
    EXPECT_EQ(window->windowTitle(), "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 건축학계열");
    ASSERT_EQ(testsupport::child<QComboBox>(*window, "Combo1")->count(), 40);
    EXPECT_EQ(testsupport::child<QComboBox>(*window, "Combo1")->itemText(3),
              ":: 건축학 교양교과 - 전체 ::");
}

} // namespace
