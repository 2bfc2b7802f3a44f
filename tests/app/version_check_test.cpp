/*
 * Drives app::checkVersion and the version page parser against scripted web, message box and shell
 * seams. The tests check which text and title each page brings in the menu and start-up wordings,
 * and when the program is told to close. Each ScriptedHttp, ScriptedMessageBoxes and ScriptedShell
 * is built inside the case that uses it and given its answers before checkVersion runs. The calls
 * it records are compared afterwards. The last test swaps in RealHttp and a loopback server, so
 * the byte cap and the decoding of a cut character run over a real socket.
 */
#include "app/version_check.h"

#include "common/cp949.h"
#include "platform/real_http.h"
#include "platform/ui/message_show.h"
#include "support/loopback_http_server.h"
#include "support/scripted_http.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_shell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::VersionCheckKind;
using platform::HttpError;
using platform::MsgAnswer;
using platform::MsgIcon;
using testsupport::ScriptedHttp;
using testsupport::ScriptedMessageBoxes;
using testsupport::ScriptedShell;

// Every scripted check is pointed at this address, and the tests assert that the single request
// goes to exactly this one.
const QUrl Page(QStringLiteral("https://quenvel.example.com/tavelor/version.txt"));
// Expected texts come in pairs, one per VersionCheckKind. A missing or unreadable page gives the
// NoConnection pair, and a page that parses but cannot be acted on gives the Unknown pair.
const QString MenuNoConnection =
    QStringLiteral("Tavelor 웹사이트에 접속이 되지 않습니다.\r\n\r\n작업을 중단합니다.");
const QString StartUpNoConnection =
    QStringLiteral("서버에 접속할 수 없어서 Tavelor의 새로운 버전이 있는지 확인하지 못했습니다.");
const QString MenuUnknown = QStringLiteral("알 수 없는 에러가 발생했습니다. 다시 시도해 주세요.");
const QString StartUpUnknown =
    QStringLiteral("알 수 없는 문제로 인해 Tavelor의 새로운 버전이 있는지 확인하지 못했습니다.");
// Shown only by a menu check that finds the running build; a start-up check stays silent then.
const QString UpToDate = QStringLiteral("현재 사용중이신 Tavelor은 최신 버전입니다.");

// The cases expect the leading digits as the build, with 0 when there are none. The download
// address is the third space-separated field, so a doubled space shifts the name into that slot,
// and a trailing CRLF is dropped. The name must come after the start of the text with its exact
// case, and a page that begins with it, or is empty, is no version page.
TEST(VersionPageTest, ThePageIsReadByItsRules) {
    struct Case {
        QString text;
        bool versionPage;
        double build;
        QString download;
    };
    const std::vector<Case> cases{
        {"1147 Tavelor https://example.com/get", true, 1147, "https://example.com/get"},
        {"1146 Tavelor https://example.com/get\r\n", true, 1146, "https://example.com/get"},
        {"Tavelor 1147 https://example.com/get", false, 0, ""},
        {"1147Tavelor", true, 1147, ""},
        {"abcd Tavelor x", true, 0, "x"},
        {"1147  Tavelor x", true, 1147, "Tavelor"},
        {"1147 tavelor x", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        const auto page = app::parseVersionPage(c.text);
        // ASSERT leaves the test at the first case whose parse result differs, since the field
        // checks below need a value.
        ASSERT_EQ(page.has_value(), c.versionPage) << c.text.toStdString();
        if (!page)
            continue;
        EXPECT_EQ(page->latestBuild, c.build) << c.text.toStdString();
        EXPECT_EQ(page->downloadAddress, c.download) << c.text.toStdString();
    }
}

// CP949 stores the final Hangul syllable in two bytes, so chopping one byte leaves a lone lead
// byte, which decoding must drop without putting any replacement character in its place.
TEST(VersionPageTest, ACutKoreanCharacterKeepsTheTextBeforeIt) {
    const QByteArray whole = *cp949::encode(QStringLiteral("1147 Tavelor https://example.com 새"));
    EXPECT_EQ(app::decodeVersionPage(whole.chopped(1)),
              QStringLiteral("1147 Tavelor https://example.com "));
    EXPECT_EQ(app::decodeVersionPage(whole), QStringLiteral("1147 Tavelor https://example.com 새"));
}

// What each check says for each page, and whether the program is to close.
TEST(VersionCheckTest, EachPageGetsItsAnswerInBothWordings) {
    struct Case {
        QByteArray page;
        VersionCheckKind kind;
        QString message; // empty: nothing shown
        QString title;
    };
    // The running build is 1146, as the offer text in a later test shows: 1146 counts as up to
    // date, 1147 as newer, and the older 1100 is treated as an unknown error.
    const std::vector<Case> cases{
        {"1146 Tavelor https://example.com/get", VersionCheckKind::Menu, UpToDate, "버전 확인"},
        {"1146 Tavelor https://example.com/get", VersionCheckKind::StartUp, "", ""},
        {"1100 Tavelor https://example.com/get", VersionCheckKind::Menu, MenuUnknown, "접속 에러"},
        {"1100 Tavelor https://example.com/get", VersionCheckKind::StartUp, StartUpUnknown,
         "자동 업데이트 확인 불가"},
        {"Tavelor 1147 https://example.com/get", VersionCheckKind::StartUp, StartUpNoConnection,
         "자동 업데이트 확인 불가"},
        {"", VersionCheckKind::Menu, MenuNoConnection, "접속 에러"},
        // A newer build that names no web page is not offered, and nothing is opened.
        {"1147 Tavelor file:///x", VersionCheckKind::Menu, MenuUnknown, "접속 에러"},
        {"1147 Tavelor C:\\x.exe", VersionCheckKind::StartUp, StartUpUnknown,
         "자동 업데이트 확인 불가"},
        {"1147 Tavelor", VersionCheckKind::StartUp, StartUpUnknown, "자동 업데이트 확인 불가"},
        // The name only after the first 100 bytes.
        {QByteArray(100, '1') + " Tavelor https://example.com/get", VersionCheckKind::StartUp,
         StartUpNoConnection, "자동 업데이트 확인 불가"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        ScriptedHttp web;
        web.expectResponse(c.page);
        ScriptedMessageBoxes boxes;
        // An answer is queued only when a message is expected, so the count check below catches a
        // box that should not have appeared.
        if (!c.message.isEmpty())
            boxes.expect(MsgAnswer::Ok);
        ScriptedShell shell;
        // The result says whether the program should close, and only an opened download page makes
        // it true, so every case here returns false.
        EXPECT_FALSE(app::checkVersion(c.kind, Page, platform::show));
        ASSERT_EQ(web.calls().size(), 1U);
        EXPECT_EQ(web.calls()[0].url, Page);
        // The read is capped at VersionPageBytes, which is why a name placed after the first 100
        // bytes is never seen in the last case.
        EXPECT_EQ(web.calls()[0].maxBytes, app::VersionPageBytes);
        // Each check gives the web seam a 5000 ms limit; what a time-out leads to is covered in
        // the next test.
        EXPECT_EQ(web.calls()[0].timeLimit, std::chrono::milliseconds(5000));
        ASSERT_EQ(boxes.calls().size(), c.message.isEmpty() ? 0U : 1U);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes.calls()[0].text, c.message);
            EXPECT_EQ(boxes.calls()[0].title, c.title);
        }
        // No case here reaches the shell, the newer builds with a non-web address included.
        EXPECT_TRUE(shell.calls().empty());
    }
}

TEST(VersionCheckTest, ATimeOutOrAnErrorPageCountsAsNoConnection) {
    // A time-out and a 404 that carries an otherwise valid newer page must both end in the
    // start-up no-connection wording with an exclamation icon, so the status decides before the
    // body is read.
    for (const bool timeOut : {true, false}) {
        ScriptedHttp web;
        if (timeOut)
            web.expectError(HttpError::TimedOut);
        else
            web.expectResponse("1147 Tavelor https://example.com/get", 404);
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        EXPECT_FALSE(app::checkVersion(VersionCheckKind::StartUp, Page, platform::show));
        ASSERT_EQ(boxes.calls().size(), 1U);
        EXPECT_EQ(boxes.calls()[0].text, StartUpNoConnection);
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    }
}

// Yes with the browser opening returns true so the caller closes; No returns false without
// touching the shell; Yes with a failed open returns false after a second box.
TEST(VersionCheckTest, TheOfferOpensTheDownloadPageAndClosesOnlyWhenItOpened) {
    const QString offer = QStringLiteral(
        "새로운 버전의 Tavelor이 배포되었습니다. (현재 버전: 1146, 최신 버전: 1147)\r\n\r\n새 버전 "
        "다운로드를 위해 Tavelor 웹사이트에 방문하시겠습니까? (권장)\r\n\r\n(현재 실행 중인 "
        "Tavelor은 업데이트를 위해 종료합니다.)");
    {
        ScriptedHttp web;
        // The CRLF after the address must be gone before it reaches the shell, as the target check
        // below requires.
        web.expectResponse("1147 Tavelor https://example.com/get\r\n");
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Yes);
        ScriptedShell shell;
        shell.expectSuccess();
        EXPECT_TRUE(app::checkVersion(VersionCheckKind::StartUp, Page, platform::show));
        ASSERT_EQ(boxes.calls().size(), 1U);
        EXPECT_EQ(boxes.calls()[0].text, offer);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("업데이트 요청"));
        // The offer carries no icon, unlike the exclamation on a no-connection box.
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::None);
        ASSERT_EQ(shell.calls().size(), 1U);
        EXPECT_EQ(shell.calls()[0].target, QStringLiteral("https://example.com/get"));
    }
    {
        ScriptedHttp web;
        web.expectResponse("1147 Tavelor https://example.com/get");
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::No);
        ScriptedShell shell;
        // A menu check makes the same offer, and answering No leaves the shell unused.
        EXPECT_FALSE(app::checkVersion(VersionCheckKind::Menu, Page, platform::show));
        EXPECT_TRUE(shell.calls().empty());
    }
    {
        // The browser did not open: the program stays, and says so.
        ScriptedHttp web;
        web.expectResponse("1147 Tavelor https://example.com/get");
        ScriptedMessageBoxes boxes;
        // Two answers are queued: Yes for the offer, then Ok for the box that reports the failed
        // open.
        boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Ok);
        ScriptedShell shell;
        shell.expectFailure();
        EXPECT_FALSE(app::checkVersion(VersionCheckKind::Menu, Page, platform::show));
        ASSERT_EQ(boxes.calls().size(), 2U);
        EXPECT_EQ(boxes.calls()[1].text,
                  QStringLiteral("새 버전의 다운로드 페이지를 열 수 없습니다."));
    }
}

// Over a real connection: a page longer than 100 bytes whose 100th byte cuts a Korean
// character still offers the newer build.
TEST(VersionCheckTest, OverTheNetworkALongPageCutInACharacterStillOffersTheBuild) {
    // Replaces the scripted web seam with RealHttp, so the cap and decoding work on a real
    // response.
    testsupport::SeamInstall<platform::Http> real(platform::setHttp,
                                                  std::make_unique<platform::RealHttp>());
    QByteArray body = "1150 Tavelor https://example.com/get ";
    // Padding brings the body to 99 bytes, so the two-byte character that follows sits at
    // zero-based bytes 99 and 100, and a 100-byte read ends on its lead byte.
    body += QByteArray(100 - body.size() - 1, 'x');
    body += *cp949::encode(QStringLiteral("새 버전입니다."));
    ASSERT_GT(body.size(), 100);
    // The server replies with 200 OK and this body; listening must succeed before the check runs.
    testsupport::LoopbackHttpServer server(testsupport::LoopbackHttpServer::reply("200 OK", body));
    ASSERT_TRUE(server.listening());
    {
        ScriptedMessageBoxes boxes;
        // Answering No keeps the shell out of the test, since the offer alone proves the cut page
        // parsed.
        boxes.expect(MsgAnswer::No);
        EXPECT_FALSE(app::checkVersion(VersionCheckKind::StartUp,
                                       server.url(QStringLiteral("/v.txt")), platform::show));
        ASSERT_EQ(boxes.calls().size(), 1U);
        // The offer names the page's build, showing that 1150 was read despite the truncated
        // character.
        EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("최신 버전: 1150)")));
    }
}

} // namespace
