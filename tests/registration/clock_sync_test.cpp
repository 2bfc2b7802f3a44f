/*
 * Tests ClockSync, which connects to a server, sends a plain HTTP/1.0 GET, reads the Date header
 * of the answer and sets the system clock from it. It reports each step as a status and bar value
 * through progress, and any result or failure through message. It also tests the timedown dialog,
 * which asks before starting such a run. The fixture pairs a loopback HTTP server with a loopback
 * TCP hook that routes the named host to it. A scripted clock starts at a fixed instant and
 * records every set, and scripted message boxes answer and record each message. A run counts as
 * over once finished is emitted.
 */
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "registration/clock_sync.h"
#include "registration/registration_texts.h"
#include "registration/ui/timedown.h"
#include "support/loopback_http_server.h"
#include "support/loopback_tcp_connections.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_system_clock.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::MsgAnswer;
using platform::MsgIcon;
using registration::ClockSync;
using Reply = testsupport::LoopbackHttpServer::Reply;
namespace texts = registration::texts;

using Step = std::pair<QString, int>;

// Uses the C locale so day and month names are English, and converts to UTC before appending GMT,
// giving the fixed-width header form.
QByteArray httpDate(const QDateTime& instant) {
    return QLocale::c()
        .toString(instant.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

// A minimal 200 answer with the given header line. The two-byte body matches Content-Length 2.
QByteArray answerWithDate(const QByteArray& dateLine) {
    return "HTTP/1.1 200 OK\r\nServer: test\r\n" + dateLine +
           "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
}

// 14:59:50 UTC is 23:59:50 in Seoul (UTC+9), ten seconds before midnight. A 15 s offset therefore
// moves the date to the next day.
const QDateTime KoreanMidnightSoon(QDate(2014, 3, 6), QTime(14, 59, 50), QTimeZone::utc());

class ClockSyncTest : public ::testing::Test {
protected:
    ClockSyncTest() {
        // Collects every progress pair so a whole run's sequence can be compared at once.
        QObject::connect(&sync, &ClockSync::progress, [this](const QString& status, int bar) {
            steps.append({status, bar});
        });
        // Forwards messages to platform::show so the scripted boxes answer and record them.
        QObject::connect(&sync, &ClockSync::message,
                         [](const platform::Message& message) { platform::show(message); });
    }

    // Every answer's Date is the test clock's instant plus what `offset` gives for that
    // connection (counted from 1).
    void answerFromClock(std::function<std::chrono::seconds(int connection)> offset) {
        // The connection number is the count of requests the server has seen, so the first answer
        // uses 1.
        server.setResponder([this, offset](const QByteArray&) {
            const int connection = int(server.requests().size());
            return Reply{answerWithDate("Date: " +
                                        httpDate(clock.now().addSecs(offset(connection).count())))};
        });
    }

    // The spy exists before start, so a finished signal emitted early is still seen. Returns false
    // if nothing arrives within 10 s.
    bool runToEnd() {
        QSignalSpy finished(&sync, &ClockSync::finished);
        sync.start();
        return QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000);
    }

    // A failure means exactly one critical box and a last progress step with the given status and
    // a bar of 0.
    void expectFailure(const QString& message, const QString& title, const QString& status) {
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, message);
        EXPECT_EQ(boxes.calls()[0].title, title);
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Critical);
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps.last(), (Step{status, 0}));
    }

    testsupport::LoopbackHttpServer server;
    testsupport::LoopbackTcpConnections tcp{server.port()};
    testsupport::ScriptedSystemClock clock{KoreanMidnightSoon};
    testsupport::ScriptedMessageBoxes boxes;
    ClockSync sync{QStringLiteral("sugang.example.com"), 80,
                   registration::ClockSyncTiming{300ms, 500ms, 1ms, 1ms}};
    QList<Step> steps;
};

// The first answer is 15 s ahead and sets the clock. The second is measured from the clock just
// set, so it agrees to the second and the run ends with a single set.
TEST_F(ClockSyncTest, AgreeingSecondsEndTheRunAfterTheSecondConnection) {
    // 15 s ahead: 23:59:50 Korea time becomes 00:00:05 of the next day.
    answerFromClock([](int connection) { return connection == 1 ? 15s : 0s; });
    clock.expectSet();
    boxes.expect(MsgAnswer::Ok);

    ASSERT_TRUE(runToEnd());

    const QDateTime server = KoreanMidnightSoon.addSecs(15);
    EXPECT_EQ(clock.calls(), std::vector<QDateTime>{server});
    EXPECT_EQ(server.toTimeZone(QTimeZone("Asia/Seoul")).date(), QDate(2014, 3, 7));
    EXPECT_EQ(sync.connections(), 2);
    EXPECT_EQ(tcp.calls(), (QList<std::pair<QString, quint16>>{{"sugang.example.com", 80},
                                                               {"sugang.example.com", 80}}));
    ASSERT_EQ(this->server.requests().size(), 2);
    EXPECT_EQ(this->server.requests()[0],
              QByteArray("GET / HTTP/1.0\r\nHost: sugang.example.com\r\n\r\n"));
    // The first connection goes from 5 to 45 and the second from 50 to 70, then agreement jumps to
    // 95 and 100.
    EXPECT_EQ(steps, (QList<Step>{{texts::SyncConnecting, 5},
                                  {texts::SyncConnected, 10},
                                  {texts::SyncRequesting, 20},
                                  {texts::SyncReceiving, 30},
                                  {texts::SyncMatching, 40},
                                  {texts::SyncTalking, 45},
                                  {texts::SyncConnected, 50},
                                  {texts::SyncRequesting, 60},
                                  {texts::SyncReceiving, 70},
                                  {texts::SyncFinishing, 95},
                                  {texts::SyncDone, 100}}));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.calls()[0].text, ClockSync::reportText(KoreanMidnightSoon, server));
    EXPECT_TRUE(boxes.calls()[0].text.startsWith(QStringLiteral("원래 사용자 PC 시각 : ")));
}

TEST_F(ClockSyncTest, SecondsThatNeverAgreeMakeEightConnections) {
    // Each answer is 1 s ahead of the clock it has just set, so the seconds never agree. Eight
    // sets move the clock 8 s forward in all.
    answerFromClock([](int) { return 1s; });
    for (int i = 0; i < 8; ++i)
        clock.expectSet();
    boxes.expect(MsgAnswer::Ok);

    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(sync.connections(), 8);
    EXPECT_EQ(server.requests().size(), 8);
    EXPECT_EQ(clock.calls().size(), 8u);
    EXPECT_EQ(clock.now(), KoreanMidnightSoon.addSecs(8));
    EXPECT_EQ(steps.last(), (Step{texts::SyncDone, 100}));
    EXPECT_EQ(steps.count(Step{texts::SyncCorrecting, 75}), 6) << "pass 1 once, then five returns";
}

TEST_F(ClockSyncTest, AnAnswerWithoutAStrictDateNeverSetsTheClock) {
    const std::vector<std::pair<const char*, QByteArray>> answers = {
        {"no Date header", "HTTP/1.1 200 OK\r\nServer: test\r\n\r\nok"},
        {"cut Date", "HTTP/1.1 200 OK\r\nDate: Thu, 06 Mar 2014 14:5"},
        {"older date form", answerWithDate("Date: Thursday, 06-Mar-14 14:50:37 GMT")},
        {"wrong day name", answerWithDate("Date: Fri, 06 Mar 2014 14:50:37 GMT")},
        {"hour out of range", answerWithDate("Date: Thu, 06 Mar 2014 25:50:37 GMT")},
        {"not HTTP", "SSH-2.0-OpenSSH\r\nDate: Thu, 06 Mar 2014 14:50:37 GMT\r\n\r\n"},
        {"Date only in the body", "HTTP/1.1 200 OK\r\n\r\nDate: Thu, 06 Mar 2014 14:50:37 GMT\r\n"},
    };
    // Each case reuses the fixture, so steps are cleared and boxes are scoped per case. The bad
    // answers include a day name that does not match the date and an hour past 23.
    for (const auto& [what, answer] : answers) {
        SCOPED_TRACE(what);
        testsupport::ScriptedMessageBoxes ownBoxes;
        ownBoxes.expect(MsgAnswer::Ok);
        server.setDefaultReply(Reply{answer});
        steps.clear();

        ASSERT_TRUE(runToEnd());

        EXPECT_TRUE(clock.calls().empty());
        ASSERT_EQ(ownBoxes.calls().size(), 1u);
        EXPECT_EQ(ownBoxes.calls()[0].text, texts::SyncBadAnswer);
        EXPECT_EQ(ownBoxes.calls()[0].title, texts::ConnectionErrorTitle);
        EXPECT_EQ(steps.last(), (Step{texts::SyncErrorStatus, 0}));
    }
}

TEST_F(ClockSyncTest, ADateHeaderIsFoundWhateverItsCaseAndPlace) {
    QByteArray padding;
    for (int i = 0; i < 20; ++i)
        padding += "X-Padding-" + QByteArray::number(i) + ": " + QByteArray(40, 'p') + "\r\n";
    // The header name is matched in mixed case, after extra spaces and behind twenty padding lines
    // of about 55 bytes each.
    server.setDefaultReply(Reply{"HTTP/1.0 200 OK\r\n" + padding +
                                 "dAtE:   " + httpDate(KoreanMidnightSoon) + "\r\n\r\n"});
    clock.expectSet();
    boxes.expect(MsgAnswer::Ok);

    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(clock.calls(), std::vector<QDateTime>{KoreanMidnightSoon});
    // The Date equals the clock, so the second connection already agrees.
    EXPECT_EQ(sync.connections(), 2);
}

TEST_F(ClockSyncTest, ARefusedClockChangeIsAFailureNotASuccess) {
    answerFromClock([](int) { return 30s; });
    clock.expectRefusal();
    boxes.expect(MsgAnswer::Ok);

    ASSERT_TRUE(runToEnd());

    expectFailure(texts::SyncRefused, texts::SyncRefusedTitle, texts::SyncErrorStatus);
    // The run stops at the refused change, so only one connection is made and the clock stays
    // where it was.
    EXPECT_EQ(sync.connections(), 1);
    EXPECT_EQ(clock.now(), KoreanMidnightSoon);
}

TEST_F(ClockSyncTest, AServerThirteenHoursOffIsRefused) {
    answerFromClock([](int) { return 13h; });
    boxes.expect(MsgAnswer::Ok);

    ASSERT_TRUE(runToEnd());

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, texts::SyncTooFarOff);
    EXPECT_EQ(boxes.calls()[0].title, texts::SyncTooFarOffTitle);
    // A server 13 hours off is refused before any set.
    EXPECT_TRUE(clock.calls().empty());
}

TEST_F(ClockSyncTest, NoServerMeansNoConnectionMessage) {
    quint16 closedPort = 0;
    {
        // The probe takes a free local port and releases it at the end of the block, leaving a
        // port that most likely has no listener.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    // Routes the connection to the closed port instead of the fixture's server.
    testsupport::LoopbackTcpConnections nowhere(closedPort);
    boxes.expect(MsgAnswer::Ok);

    ASSERT_TRUE(runToEnd());

    expectFailure(texts::SyncUnreachable, texts::ConnectionErrorTitle,
                  texts::SyncUnreachableStatus);
    EXPECT_TRUE(clock.calls().empty());
}

TEST_F(ClockSyncTest, AServerThatNeverAnswersTimesOut) {
    server.setDefaultReply(Reply{{}, 0, true});
    boxes.expect(MsgAnswer::Ok);

    ASSERT_TRUE(runToEnd());

    expectFailure(texts::SyncNoAnswer, texts::ConnectionErrorTitle, texts::SyncErrorStatus);
    EXPECT_TRUE(clock.calls().empty());
}

TEST_F(ClockSyncTest, AServerThatHangsUpWithoutAWordEndsTheRunQuietly) {
    server.setDefaultReply(Reply{});

    ASSERT_TRUE(runToEnd());

    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(clock.calls().empty());
    // A silent hang-up ends the run at the request step, 20, with no message at all.
    EXPECT_EQ(steps.last(), (Step{texts::SyncRequesting, 20}));
}

TEST(ClockSyncRequest, NamesAPortOtherThanEighty) {
    // The Host line carries the port only when it is not 80.
    EXPECT_EQ(ClockSync::request(QStringLiteral("time.example.com"), 8080),
              QByteArray("GET / HTTP/1.0\r\nHost: time.example.com:8080\r\n\r\n"));
}

// The dialog, driven as the student would.
class TimedownTest : public ::testing::Test {
protected:
    // Clicks the named ButtonPlus child the way a mouse would.
    static void press(const timedown& dialog, const char* button) {
        QTest::mouseClick(testsupport::child<platform::ButtonPlus>(dialog, button), Qt::LeftButton);
    }
    static QString label(const timedown& dialog, const char* name) {
        return testsupport::child<QLabel>(dialog, name)->text();
    }

    testsupport::LoopbackHttpServer server;
    testsupport::LoopbackTcpConnections tcp{server.port()};
    testsupport::ScriptedSystemClock clock{KoreanMidnightSoon};
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(TimedownTest, ShowsTheServerAndRunsOnlyAfterYes) {
    // An empty host and port 0 still lead to sugang.example.com on port 80, as the label and the
    // first connection show.
    timedown dialog(nullptr, QString(), 0, registration::ClockSyncTiming{300ms, 500ms, 1ms, 1ms});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drumale 시각 마법사"));
    EXPECT_TRUE(label(dialog, "Label1").contains(QStringLiteral(" sugang.example.com 서버로")));
    server.setDefaultReply(Reply{answerWithDate("Date: " + httpDate(KoreanMidnightSoon))});
    // The first question is answered No and nothing connects. The second is answered Yes, and the
    // Ok closes the report.
    boxes.expect(MsgAnswer::No).expect(MsgAnswer::Yes).expect(MsgAnswer::Ok);
    clock.expectSet();

    press(dialog, "ButtonPlus2");
    EXPECT_TRUE(tcp.calls().isEmpty());
    press(dialog, "ButtonPlus2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.calls().size() == 3; }, 10000));

    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("시각 설정을 계속할까요?"));
    EXPECT_EQ(boxes.calls()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::None);
    // The question is nine lines long when split on CR LF.
    EXPECT_EQ(boxes.calls()[0].text.split(QStringLiteral("\r\n")).size(), 9);
    EXPECT_EQ(tcp.calls().first(), (std::pair<QString, quint16>{"sugang.example.com", 80}));
    EXPECT_EQ(label(dialog, "Label"), texts::SyncDone);
    EXPECT_EQ(testsupport::child<QProgressBar>(dialog, "timedownbar")->value(), 100);
}

TEST_F(TimedownTest, ClosingOrDestroyingTheDialogMidRunDropsTheRun) {
    server.setDefaultReply(Reply{answerWithDate("Date: " + httpDate(KoreanMidnightSoon)), 200});
    boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Yes);
    {
        timedown dialog(nullptr, QString(), 0,
                        registration::ClockSyncTiming{300ms, 500ms, 1ms, 1ms});
        dialog.show();
        press(dialog, "ButtonPlus2");
        // Waiting for the request ensures the run is under way when the dialog is closed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
        press(dialog, "ButtonPlus1");
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.syncRunning());
        // The wait gives a late answer time to arrive, and it must change nothing.
        QTest::qWait(400);

        auto* destroyed = new timedown(nullptr, QString(), 0,
                                       registration::ClockSyncTiming{300ms, 500ms, 1ms, 1ms});
        press(*destroyed, "ButtonPlus2");
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 5000));
        // Deleting a dialog mid-run must drop its run as well.
        delete destroyed;
        QTest::qWait(400);
    }
    EXPECT_TRUE(clock.calls().empty());
    // The two questions were answered Yes, yet neither run set the clock or showed a report.
    EXPECT_EQ(boxes.calls().size(), 2u) << "nothing after the two questions";
}

} // namespace
