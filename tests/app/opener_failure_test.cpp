/*
 * Checks that the commands in the callers table report a failed hand-over to the desktop in a
 * single exclamation box. This holds both when the desktop refuses the hand-over at once and when
 * the opener fails afterwards. Each row pairs a command with the message expected in each case.
 * Both tests walk the table and build a fresh Window and ScriptedShell for each row, so no box or
 * shell call carries over between rows. The shell is scripted before the command runs, and the box
 * is told to answer Ok.
 */
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/help_windows.h"
#include "app_fixture.h"
#include "catalog/ui/logger.h"
#include "common/data_folder.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/window_registry.h"
#include "registration/launcher.h"
#include "registration/registration_texts.h"
#include "support/course_rows.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_shell.h"
#include "support/started_main_window.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
using testsupport::ScriptedShell;

// The main window on a fresh catalog, a course shown and the launcher in the data folder: every
// command that hands a page, a file or a folder to the desktop can run.
class Window : public testsupport::StartedMainWindow {
public:
    // Fixes the clock and scripts no box answers in advance; each test queues its own Ok answer
    // after construction.
    Window()
        : StartedMainWindow(
              {.now = QDateTime(QDate(2014, 3, 7), QTime(12, 0)), .answers = {}, .prepare = [] {
                   // The prepare step writes an installed catalog with one loaded record, and a
                   // small shell script at registration::launcherPath().
                   apptest::writeInstalledCatalog(
                       {apptest::recordLoadedOn("2014-03-06 오후 3:04:05")});
                   testsupport::writeBytes(registration::launcherPath(), "#!/bin/sh\n");
               }}) {
        testsupport::addByButton(*w,
                                 testsupport::courseListRow({.number = QStringLiteral("001001-15"),
                                                             .name = QStringLiteral("자료구조"),
                                                             .time = QStringLiteral("월1")}));
    }
};

// Most rows expect this platform message for both an immediate and a later failure.
const platform::Message NoBrowser = platform::noBrowserMessage();
const platform::Message NoReadmeProgram{
    QStringLiteral("readme.txt 파일을 열 프로그램을 찾을 수 없습니다."),
    QStringLiteral("파일 오류")};
// A function rather than a constant, so datafolder::path() is read when the expectation is built,
// after the command has run; the path follows a CRLF break in the text.
platform::Message noFolder() {
    return {QStringLiteral("데이터 폴더를 열 수 없습니다.\r\n") + datafolder::path(),
            QStringLiteral("폴더 열기 오류")};
}

// One table row: what labels failures through SCOPED_TRACE, and act runs the command on a ready
// window.
struct Caller {
    const char* what;
    std::function<void(Window&)> act;
    // What is said when the hand-over fails at once, and when the opener (or the launcher)
    // fails afterwards.
    std::function<platform::Message()> atOnce;
    std::function<platform::Message()> later;
};

// Rebuilt on every call; a row's message factories are only called after act, when the expected
// text is compared.
std::vector<Caller> callers() {
    const auto noBrowser = [] { return NoBrowser; };
    return {
        {"a link of the links menu", [](Window& m) { m->mnuNET_Click(2); }, noBrowser, noBrowser},
        {"the catalog lookup page",
         [](Window& m) { testsupport::child<QAction>(*m, "mnusugang_6")->trigger(); }, noBrowser,
         noBrowser},
        {"학교 앞 맛집 찾기",
         [](Window& m) {
             QTest::mouseClick(testsupport::child<platform::ButtonPlus>(*m, "ad1"), Qt::LeftButton);
         },
         noBrowser, noBrowser},
        {"정보",
         [](Window& m) {
             QTest::mouseClick(testsupport::child<platform::ButtonPlus>(*m, "ButtonPlus1"),
                               Qt::LeftButton);
         },
         noBrowser, noBrowser},
        {"누리모인 강의명 검색",
         [](Window& m) {
             // The click lands at (10, 10) inside the button, not at its centre.
             QTest::mouseClick(
                 testsupport::child<platform::ButtonPlus>(m->detailPanel(), "ButtonPlus6"),
                 Qt::LeftButton, {}, QPoint(10, 10));
         },
         [] {
             // The only row whose two failures read differently: an immediate refusal uses the
             // launcher's failure texts, while a later failure gives the no-browser message.
             return platform::Message{registration::texts::LauncherFailed,
                                      registration::texts::LauncherFailedTitle};
         },
         noBrowser},
        {"the maker's site of the about window",
         [](Window& m) {
             // Opens a new show2 window for this row; the click goes to that window's own child,
             // not to the main window's button of the same name.
             show2& about = m.windows.fresh<show2>();
             QTest::mouseClick(testsupport::child<platform::ButtonPlus>(about, "down1"),
                               Qt::LeftButton);
         },
         noBrowser, noBrowser},
        {"READ ME",
         [](Window& m) {
             show2& about = m.windows.fresh<show2>();
             QTest::mouseClick(testsupport::child<platform::ButtonPlus>(about, "ButtonPlus1"),
                               Qt::LeftButton);
         },
         [] { return NoReadmeProgram; }, [] { return NoReadmeProgram; }},
        {"the data folder of the catalog status",
         [](Window& m) {
             logger& status = m.windows.fresh<logger>();
             QTest::mouseClick(testsupport::child<platform::ButtonPlus>(status, "ButtonPlus2"),
                               Qt::LeftButton);
         },
         noFolder, noFolder},
    };
}

// ASSERT_EQ only returns from this helper, so a wrong box count skips the text, title and icon
// checks but lets the calling loop go on to the next row.
void expectSaid(const testsupport::ScriptedMessageBoxes& boxes, const platform::Message& message) {
    ASSERT_EQ(boxes.calls().size(), 1U);
    EXPECT_EQ(boxes.calls()[0].text, message.text);
    EXPECT_EQ(boxes.calls()[0].title, message.title);
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
}

// The desktop refuses the page, file or folder at once (no opener at all): said at once.
TEST(OpenerFailureTest, AFailureAtOnceIsSaidAtOnce) {
    for (const Caller& caller : callers()) {
        SCOPED_TRACE(caller.what);
        Window m;
        ScriptedShell shell;
        // The shell refuses outright, so the box must already have been shown by the time act
        // returns; nothing waits.
        shell.expectFailure();
        m.boxes.expect(MsgAnswer::Ok);
        caller.act(m);
        expectSaid(m.boxes, caller.atOnce());
    }
}

// The opener takes the page, file or folder and fails afterwards (it finds no program for
// it and exits with an error): the window does not wait for it, and says so when it hears.
TEST(OpenerFailureTest, AFailureOfTheOpenerIsSaidWhenItComes) {
    for (const Caller& caller : callers()) {
        SCOPED_TRACE(caller.what);
        Window m;
        ScriptedShell shell;
        shell.expectLaterFailure();
        m.boxes.expect(MsgAnswer::Ok);
        caller.act(m);
        // The command must make exactly one hand-over, and that call must ask to listen for its
        // outcome.
        ASSERT_EQ(shell.calls().size(), 1U);
        EXPECT_TRUE(shell.calls()[0].listens);
        // The later failure only arrives through the event loop, so the loop is spun for up to
        // 5000 ms until a box appears.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m.boxes.calls().empty(); }, 5000));
        expectSaid(m.boxes, caller.later());
    }
}

} // namespace
