/*
 * Tests for the main window's menus, its start-up and help version check, the settings dialog and
 * page scrolling on short screens, driving the real window through its actions and widgets. The
 * scripted shell, HTTP and message-box helpers answer calls in the order their answers were
 * queued, and their recorded calls are read back afterwards. Modal dialogs are handled by queuing
 * an action with onNextModal before the call that opens them. Each test builds its own started
 * window, so no state passes between tests.
 */
#include "app/course_lookups.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/list_tabs.h"
#include "app/ui/page_scroller.h"
#include "app/ui/pane_layout.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "app/ui/usersetup.h"
#include "app_fixture.h"
#include "common/course_list_file.h"
#include "common/web_links.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "registration/ui/timedown.h"
#include "support/course_rows.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_http.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_shell.h"
#include "support/started_main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using testsupport::ScriptedShell;
using testsupport::ShellAction;

// The body the scripted HTTP returns to the version check; the tests treat it as announcing a
// newer version, and its last field is the page the shell is expected to open when the student
// accepts.
const QByteArray NewerPage = "1150 Tavelor https://quenvel.example.com/download";

// Runs `act` on the next modal dialog as soon as it is shown, then closes it.
void onNextModal(std::function<void(QWidget&)> act) {
    // A zero timer fires on the next pass of an event loop, and the modal dialog's own loop is the
    // first to run once the triggering call shows it; so this must be queued before that call,
    // because queued afterwards it would run only once the dialog had already closed.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        // An assertion inside the lambda returns only from the lambda: with no modal shown the
        // test records a failure and `act` is skipped.
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // Closing ends the dialog's loop, which lets the call that opened it return to the test.
        dialog->close();
    });
}

// Separators become "-" so an expected caption list also shows where each separator falls.
QStringList captions(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Looks the action up by its object name among the menu's children, not by its caption.
QAction* item(const QMenu& menu, const QString& name) {
    return menu.findChild<QAction*>(name);
}

TEST(MenusTest, EveryItemIsThereWithItsShortcut) {
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    EXPECT_EQ(captions(*testsupport::child<QMenu>(w, "mnuSugangTOP")),
              QStringList({"수강편람 마법사", "사용자 정의 시간대 입력", "현재 수강편람 상태", "-",
                           "수강편람 조회"}));
    EXPECT_EQ(item(*testsupport::child<QMenu>(w, "mnuSugangTOP"), "mnusugang_3")->shortcut(),
              QKeySequence("Ctrl+U"));
    EXPECT_EQ(item(*testsupport::child<QMenu>(w, "mnuSugangTOP"), "mnusugang_6")->shortcut(),
              QKeySequence("F4"));
    EXPECT_EQ(captions(*testsupport::child<QMenu>(w, "mnuNetTOP")),
              QStringList({"누리모대학교", "Quiluna", "-", "캠퍼스 지도 보기(서울)",
                           "캠퍼스 지도 보기(모랜)", "-", "nurimoin.example.com"}));
    EXPECT_EQ(captions(*testsupport::child<QMenu>(w, "mnuHelpTOP")),
              QStringList({"&How To Use?", "업데이트 확인", "-", "&About Tavelor"}));
    EXPECT_EQ(item(*testsupport::child<QMenu>(w, "mnuHelpTOP"), "mnuhelp_0")->shortcut(),
              QKeySequence("F1"));
    // Every non-separator item of the four top menus must be enabled right after start-up.
    for (QMenu* menu :
         {testsupport::child<QMenu>(w, "mnuFileTOP"), testsupport::child<QMenu>(w, "mnuSugangTOP"),
          testsupport::child<QMenu>(w, "mnuNetTOP"), testsupport::child<QMenu>(w, "mnuHelpTOP")})
        for (const QAction* action : menu->actions())
            EXPECT_TRUE(action->isSeparator() || action->isEnabled())
                << action->text().toStdString();
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(w, "ad1")->isVisible());
}

TEST(MenusTest, LinksTheLookupPageAndTheAdvertOpenTheirPages) {
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    const weblinks::WebLinks links = weblinks::WebLinks::defaults();
    ScriptedShell shell;
    // Seven pages are expected: the five from link indices 2, 3, 5, 8 and 11, then the lookup page
    // and the advert; indices 1, 4, 9 and 12 make no shell call, since the opened list holds only
    // these seven.
    for (int i = 0; i < 7; ++i)
        shell.expectSuccess();
    for (const int index : {2, 3, 5, 8, 11, 1, 4, 9, 12})
        w.mnuNET_Click(index);
    testsupport::child<QAction>(w, "mnusugang_6")->trigger();
    testsupport::child<platform::ButtonPlus>(w, "ad1")->click();
    QStringList opened;
    for (const auto& call : shell.calls()) {
        EXPECT_EQ(call.action, ShellAction::OpenWebPage);
        opened << call.target;
    }
    EXPECT_EQ(opened,
              QStringList({links.university.toString(), links.classPortal.toString(),
                           links.mainCampusMap.toString(), links.moraenCampusMap.toString(),
                           links.communitySite.toString(), "http://sugang.example.com/cn4000.jsp",
                           links.advertSite.toString()}));
}

// Without a program that takes web pages every page command says so.
TEST(MenusTest, PagesThatNoBrowserTakesAreSaid) {
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    ScriptedShell shell;
    testsupport::ScriptedMessageBoxes boxes;
    // Four page commands are made below, each failing in the shell and each answered by one Ok on
    // its message box.
    for (int i = 0; i < 4; ++i) {
        shell.expectFailure();
        boxes.expect(platform::MsgAnswer::Ok);
    }
    w.mnuNET_Click(2);
    testsupport::child<QAction>(w, "mnusugang_6")->trigger();
    testsupport::child<platform::ButtonPlus>(w, "ad1")->click();
    QString year = QStringLiteral("2014");
    QString term = QStringLiteral("1");
    // The syllabus lookup is the fourth page command; its failure comes back in lookup.message,
    // and the exact count of four boxes shows that each failure is reported once.
    const app::SyllabusLookup lookup =
        app::openSyllabus(QStringLiteral("001001-15"), year, term, platform::show);
    platform::showIfAny(lookup.message);
    EXPECT_FALSE(lookup.opened);
    ASSERT_EQ(shell.calls().size(), 4U);
    ASSERT_EQ(boxes.calls().size(), 4U);
    for (const auto& call : boxes.calls()) {
        EXPECT_EQ(call.text, QStringLiteral("웹 브라우저를 열 수 없습니다."));
        EXPECT_EQ(call.title, QStringLiteral("접속 에러"));
        EXPECT_EQ(call.icon, platform::MsgIcon::Exclamation);
    }
}

TEST(MenusTest, LinkZeroOpensTheClockSynchroniser) {
    testsupport::StartedMainWindow m;
    QString shown;
    // The timer captures the class name of the modal that link 0 opens, so the check does not
    // depend on the dialog's title.
    onNextModal([&](QWidget& dialog) { shown = dialog.metaObject()->className(); });
    m.w->mnuNET_Click(0);
    EXPECT_EQ(shown, QStringLiteral("timedown"));
}

TEST(MenusTest, HelpShowsBothWindowsAndChecksTheVersion) {
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    QStringList shown;
    onNextModal([&](QWidget& dialog) { shown << dialog.windowTitle(); });
    testsupport::child<QAction>(w, "mnuhelp_0")->trigger();
    onNextModal([&](QWidget& dialog) { shown << dialog.windowTitle(); });
    testsupport::child<QAction>(w, "mnuhelp_3")->trigger();
    EXPECT_EQ(shown, QStringList({"Calvose :: How To Use?", "About Tavelor"}));

    // One Ok is queued for the box that reports the result of the version check.
    m.boxes.expect(MsgAnswer::Ok);
    testsupport::child<QAction>(w, "mnuhelp_1")->trigger();
    EXPECT_EQ(m.boxes.calls().back().text,
              QStringLiteral("현재 사용중이신 Tavelor은 최신 버전입니다."));
    EXPECT_TRUE(w.isVisible());
}

// A newer version's page opened from the help menu closes the program, unless the save
// question of a changed timetable is answered 취소.
TEST(MenusTest, AnAcceptedUpdateClosesOnlyWhenTheCloseGoesThrough) {
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    // A changed timetable with one row in both the grid and the state makes the close ask the save
    // question.
    w.timetable().setModified(true);
    const CourseListRow row = testsupport::courseListRow({.time = QStringLiteral("월1")});
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->appendRows({row});
    testsupport::editTimetable(w, [&](timetable::TimetableState& s) {
        s.timetableList = courselistfile::withoutMemos({row});
    });
    testsupport::ScriptedHttp web;
    web.expectResponse(NewerPage);
    ScriptedShell shell;
    shell.expectSuccess();
    // Yes accepts the update and the shell opens its page; Cancel then answers the close's
    // question, titled 종료 확인, so the window and its row stay.
    m.boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Cancel);
    testsupport::child<QAction>(w, "mnuhelp_1")->trigger();
    EXPECT_EQ(m.boxes.calls().back().title, QStringLiteral("종료 확인"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 1);
}

// At start-up the same: the student who answers 취소 keeps the program with the timetable
// from the command line, and start-up goes on to the end.
TEST(StartupVersionTest, ARefusedCloseKeepsTheProgramWithItsTimetable) {
    const QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("plan.tvl"));
    const CourseListRow row = testsupport::courseListRow({.time = QStringLiteral("월1,2")});
    // The second copy cannot be placed, so the timetable counts as changed.
    ASSERT_TRUE(courselistfile::save(path, {row, row}));
    testsupport::ScriptedHttp web;
    web.expectResponse(NewerPage);
    ScriptedShell shell;
    shell.expectSuccess();
    // The answers are used in the order the boxes appear during start-up; the checks show that
    // start-up reached the Ready status, kept the single placed row and opened the download page
    // exactly once.
    testsupport::StartedMainWindow m(
        {.arguments = {path},
         .answers = {MsgAnswer::Ok, MsgAnswer::Yes, MsgAnswer::Cancel, MsgAnswer::No}});
    EXPECT_TRUE(m.started);
    EXPECT_TRUE(m.w->isVisible());
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12")->rows(), 1);
    EXPECT_TRUE(m.w->status().text().startsWith(QStringLiteral("Tavelor 1.1C :: Ready")));
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].target, QStringLiteral("https://quenvel.example.com/download"));
}

TEST(StartupVersionTest, AnAcceptedUpdateEndsTheStartUp) {
    testsupport::ScriptedHttp web;
    web.expectResponse(NewerPage);
    ScriptedShell shell;
    shell.expectSuccess();
    // A single Yes accepts the update: start-up stops before the window is shown, and only that
    // one box appears.
    testsupport::StartedMainWindow m({.answers = {MsgAnswer::Yes}});
    frmDemo& w = *m;
    EXPECT_FALSE(m.started);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(m.boxes.calls().size(), 1u);
}

TEST(SettingsDialogTest, OkWritesBothFilesAndTheNewColoursServeNewBlocks) {
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    m.boxes.expect(MsgAnswer::Ok); // no catalog: the area boxes stay closed
    onNextModal([](QWidget& dialog) {
        auto& setup = static_cast<usersetup&>(dialog);
        // Changing the colour of ButtonPlus4_0 and then clicking ButtonPlus2 must reach palette
        // slot 1, both in the window and in the palette file it writes.
        testsupport::child<platform::ButtonPlus>(setup, "ButtonPlus4_0")->setFaceColor(0x123456);
        setup.ButtonPlus2_Click();
    });
    // File item 12 opens the settings dialog that the queued timer acts on.
    testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(12))->trigger();
    EXPECT_EQ(m.boxes.calls().back().title, QStringLiteral("수강편람 생성 요청"));
    EXPECT_EQ(w.timetable().palette().colour(1), 0x123456u);
    EXPECT_EQ(settings::BlockPaletteFile::read().palette.colour(1), 0x123456u);
    EXPECT_TRUE(QFileInfo::exists(settings::FavouriteAreasFile::path()));
    // The window names no track, so its area box has no favourite slots to change.
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->count(), 0);
}

TEST(SettingsDialogTest, CancelChangesNothing) {
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    const BlockPalette before = w.timetable().palette();
    m.boxes.expect(MsgAnswer::Ok);
    onNextModal([](QWidget& dialog) {
        auto& setup = static_cast<usersetup&>(dialog);
        // After these two clicks the palette must be unchanged and the favourite areas file must
        // not be written.
        setup.ButtonPlus1_Click();
        setup.ButtonPlus3_Click();
    });
    testsupport::child<QAction>(w, QStringLiteral("mnufile_%1").arg(12))->trigger();
    EXPECT_EQ(w.timetable().palette(), before);
    EXPECT_FALSE(QFileInfo::exists(settings::FavouriteAreasFile::path()));
}

// Builds a vertical wheel event at the widget's centre and delivers it synchronously; -120 is one
// notch downwards in Qt's angle units.
void turnWheel(QWidget* over, int delta) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
}

// A click on the page scroll bar's upper arrow.
void scrollUp(frmDemo& w) {
    testsupport::child<QScrollBar>(w, "Scrollbar")
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

// The bottom of the last timetable row, in the window's content.
int lastRowBottom(frmDemo& w) {
    platform::vbalGrid* grid = testsupport::timetableGrid(w);
    // Bottom-left of the last model row in column 0, mapped into the central widget so it can be
    // compared with the status strip's top.
    const QRect last = grid->visualRect(grid->model()->index(grid->model()->rowCount() - 1, 0));
    return grid->viewport()->mapTo(w.centralWidget(), last.bottomLeft()).y();
}

TEST(MainWindowPageScrollTest, OnALowScreenTheWheelOverTheTimetableBringsTheLastRowIntoView) {
    // A 900-pixel screen is too low for the whole page, so the page scroll bar appears; three
    // notches bring the value to 2, and the lists, the options frame and the timetable all move up
    // by the same 200 pixels.
    testsupport::StartedMainWindow m({.screenHeight = 900});
    frmDemo& w = *m.w;
    ASSERT_TRUE(testsupport::child<QScrollBar>(w, "Scrollbar")->isVisible());
    const int timetableTop = w.timetableView().y();
    const int visible = w.status().y();
    EXPECT_GT(lastRowBottom(w), visible) << "the last row starts out of view";
    for (int i = 0; i < 3; ++i)
        turnWheel(testsupport::timetableGrid(w)->viewport(), -120);
    EXPECT_EQ(testsupport::child<QScrollBar>(w, "Scrollbar")->value(), 2);
    EXPECT_EQ(w.lists().y(), -200);
    EXPECT_EQ(testsupport::child<QFrame>(w, "fraOptions")->y(), -200);
    EXPECT_EQ(w.timetableView().y(), timetableTop - 200);
    EXPECT_LE(lastRowBottom(w), visible);
    // Row 28 holding 21:00 checks that the row brought into view is the last timetable row.
    EXPECT_EQ(testsupport::timetableGrid(w)->cellText(28, 1), QStringLiteral("21:00"));

    // The window grows: the page keeps its position.
    w.resize(w.width(), w.height() + 10);
    EXPECT_EQ(w.timetableView().y(), timetableTop + 10 - 200);
    scrollUp(w);
    scrollUp(w);
    EXPECT_EQ(w.timetableView().y(), timetableTop + 10);
    EXPECT_EQ(w.lists().y(), 0);
}

TEST(MainWindowPageScrollTest, CollapsedListsAndAShortScreenMoveTheTimetableFromItsOwnPlace) {
    testsupport::StartedMainWindow m({.screenHeight = 766});
    frmDemo& w = *m.w;
    // With the lists collapsed the timetable starts higher, and the wheel moves it by the same
    // offset as the lists, here 188 pixels for one notch.
    testsupport::child<platform::ButtonPlus>(w, "listup1")->click();
    const int collapsedTop = w.timetableView().y();
    turnWheel(&w.timetableView(), -120);
    EXPECT_EQ(w.lists().y(), -188);
    EXPECT_EQ(w.timetableView().y(), collapsedTop - 188);
    testsupport::child<platform::ButtonPlus>(w, "listdown1")->click();
    scrollUp(w);
    EXPECT_EQ(w.lists().y(), 0);
    // Once the lists are expanded and the page is back at its top, the timetable sits at the
    // backbox top given by the pane layout.
    EXPECT_EQ(w.timetableView().y(), w.paneLayout().geometry().backboxTop());
}

TEST(MainWindowPageScrollTest, OnATallScreenThereIsNoPageToScroll) {
    // With the default screen height the whole page fits, so there is no scroll bar and a wheel
    // turn leaves the timetable in place.
    testsupport::StartedMainWindow m;
    frmDemo& w = *m.w;
    EXPECT_FALSE(testsupport::child<QScrollBar>(w, "Scrollbar")->isVisible());
    const int top = w.timetableView().y();
    turnWheel(testsupport::timetableGrid(w)->viewport(), -120);
    EXPECT_EQ(w.timetableView().y(), top);
}

} // namespace
