/*
 * Tests the scripted doubles for the shell, HTTP and the system clock. Each records its calls in
 * order and answers from a queue built with chained expect calls. A call with no answer fails the
 * test without stopping it and gets a failing result: a false shell call, a result that is not ok,
 * or a refused clock setting. The shell double also refuses any address that is not a web address,
 * whatever the script says, and it can deliver a scripted later failure through the event loop to
 * a caller that listens.
 */
#include "support/scripted_http.h"
#include "support/scripted_shell.h"
#include "support/scripted_system_clock.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest-spi.h>

namespace {

using namespace std::chrono_literals;
using platform::HttpError;
using testsupport::ShellAction;

// Three answers for three calls; the third answer is a success, yet the file: address is still
// refused. All three calls are recorded, with the URL kept as text and the program arguments kept
// as given.
TEST(ScriptedShell, RecordsActionsAndReportsAsScripted) {
    testsupport::ScriptedShell shell;
    shell.expectSuccess().expectFailure().expectSuccess();

    EXPECT_TRUE(platform::shell().openWebPage(QUrl(QStringLiteral("https://example.com/a"))));
    EXPECT_FALSE(platform::shell().startProgram(QStringLiteral("Vexlaunch.exe"),
                                                {QStringLiteral("anfang")}));
    EXPECT_FALSE(platform::shell().openWebPage(QUrl(QStringLiteral("file:///etc/passwd"))))
        << "a non-web address is never opened, whatever the script says";

    ASSERT_EQ(shell.calls().size(), 3u);
    EXPECT_EQ(shell.calls()[0].action, ShellAction::OpenWebPage);
    EXPECT_EQ(shell.calls()[0].target, QStringLiteral("https://example.com/a"));
    EXPECT_EQ(shell.calls()[1].action, ShellAction::StartProgram);
    EXPECT_EQ(shell.calls()[1].arguments, QStringList{QStringLiteral("anfang")});
}

// The failure message names the program and lists its arguments in brackets.
TEST(ScriptedShell, UnexpectedActionFailsAndReportsFailure) {
    testsupport::ScriptedShell shell;
    bool started = true;
    EXPECT_NONFATAL_FAILURE(started = platform::shell().startProgram(
                                QStringLiteral("notepad.exe"), {QStringLiteral("readme.txt")}),
                            "unexpected shell action: start program notepad.exe [readme.txt]");
    EXPECT_FALSE(started);
}

// A failure scripted for later comes from the event loop, once, to a caller that listens;
// the call itself succeeds.
TEST(ScriptedShell, TellsALaterFailureFromTheEventLoop) {
    // Three later failures are scripted. The folder call listens and is told. The file call has no
    // listener, so nothing is told for it. The file: address is refused at once, and its listener
    // is never told. told stays 0 until the event loop runs, and after one more round of events it
    // is still 1, so the failure is told only once.
    testsupport::ScriptedShell shell;
    shell.expectLaterFailure().expectLaterFailure().expectLaterFailure();
    int told = 0;
    EXPECT_TRUE(platform::shell().openFolder(QStringLiteral("/data"), [&] { ++told; }));
    EXPECT_TRUE(platform::shell().openFile(QStringLiteral("/data/readme.txt")));
    EXPECT_FALSE(
        platform::shell().openWebPage(QUrl(QStringLiteral("file:///etc/passwd")), [&] { ++told; }));
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 1);
    ASSERT_EQ(shell.calls().size(), 3u);
    EXPECT_TRUE(shell.calls()[0].listens);
    EXPECT_FALSE(shell.calls()[1].listens);
}

// A maxBytes of 12 cuts the body to its first 12 bytes. The header is looked up as "date" yet
// found under "Date", so names match regardless of case. The second call passes no limit, and each
// record keeps the URL, the time limit and the byte limit.
TEST(ScriptedHttp, AnswersAsScriptedAndCutsTheBodyAtTheLimit) {
    testsupport::ScriptedHttp web;
    web.expectResponse("1146 Tavelor http://example.com/download and more", 200,
                       {{"Date", "Thu, 20 Feb 2014 01:02:03 GMT"}})
        .expectError(HttpError::TimedOut);
    const QUrl page(QStringLiteral("http://example.com/version.txt"));

    const platform::HttpResult first = platform::http().get(page, 5s, 12);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.response.body, QByteArray("1146 Tavelor"));
    EXPECT_EQ(first.response.header("date"), QByteArray("Thu, 20 Feb 2014 01:02:03 GMT"));

    const platform::HttpResult second = platform::http().get(page, 5s);
    EXPECT_EQ(second.error, HttpError::TimedOut);
    EXPECT_EQ(second.errorText, platform::httpErrorText(HttpError::TimedOut));

    ASSERT_EQ(web.calls().size(), 2u);
    EXPECT_EQ(web.calls()[0].url, page);
    EXPECT_EQ(web.calls()[0].timeLimit, 5s);
    EXPECT_EQ(web.calls()[0].maxBytes, 12);
}

// An unscripted request fails the test with its method and URL and returns a result that is not
// ok.
TEST(ScriptedHttp, UnexpectedRequestFailsAndIsUnreachable) {
    testsupport::ScriptedHttp web;
    platform::HttpResult result;
    EXPECT_NONFATAL_FAILURE(
        result = platform::http().get(QUrl(QStringLiteral("http://example.com/")), 1s),
        "unexpected HTTP request: GET http://example.com/");
    EXPECT_FALSE(result.ok());
}

// The clock starts at 23:59:50. The allowed setting moves it to 00:00:05 the next day, and the
// refused one leaves it there. advance adds 1.5 s, so 00:00:05 becomes 00:00:06.500. calls() lists
// every requested instant, refused ones included.
TEST(ScriptedSystemClock, SettingMovesTheClockToTheInstantWhenAllowed) {
    testsupport::ScriptedSystemClock clock(QDateTime(QDate(2014, 2, 20), QTime(23, 59, 50)));
    clock.expectSet().expectRefusal();
    const QDateTime nextDay(QDate(2014, 2, 21), QTime(0, 0, 5));

    EXPECT_TRUE(platform::systemClock().setNow(nextDay));
    EXPECT_EQ(platform::systemClock().now(), nextDay);
    EXPECT_FALSE(platform::systemClock().setNow(nextDay.addSecs(3600)));
    EXPECT_EQ(platform::systemClock().now(), nextDay);
    clock.advance(1500ms);
    EXPECT_EQ(platform::systemClock().now().time(), QTime(0, 0, 6, 500));

    EXPECT_EQ(clock.calls(), (std::vector<QDateTime>{nextDay, nextDay.addSecs(3600)}));
}

// An unscripted setting fails the test, returns false, and leaves now() at its earlier value.
TEST(ScriptedSystemClock, UnexpectedSettingFailsAndIsRefused) {
    testsupport::ScriptedSystemClock clock;
    const QDateTime before = clock.now();
    bool set = true;
    EXPECT_NONFATAL_FAILURE(set = platform::systemClock().setNow(before.addSecs(60)),
                            "unexpected clock setting");
    EXPECT_FALSE(set);
    EXPECT_EQ(platform::systemClock().now(), before);
}

} // namespace
