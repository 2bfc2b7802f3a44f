#include "platform/real_http.h"

#include "support/loopback_http_server.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace std::chrono_literals;
using platform::HttpError;
using platform::HttpRequest;

using testsupport::LoopbackHttpServer;

// A server whose every answer is `reply`; a silent one never answers.
struct TinyServer : LoopbackHttpServer {
    explicit TinyServer(QByteArray reply, bool silent = false)
        : LoopbackHttpServer(std::move(reply)) {
        if (silent)
            setDefaultReply({QByteArray(), 0, true});
    }
};

QByteArray httpReply(const QByteArray& status, const QByteArray& body) {
    return LoopbackHttpServer::reply(status, body);
}

TEST(RealHttp, GetReturnsStatusHeadersAndBody) {
    TinyServer server(httpReply("200 OK", "1146 Tavelor http://example.com/down"));
    ASSERT_TRUE(server.listening());

    const platform::HttpResult result =
        platform::RealHttp().get(server.url(QStringLiteral("/version.txt")), 5s);

    ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
    EXPECT_EQ(result.response.status, 200);
    EXPECT_EQ(result.response.body, QByteArray("1146 Tavelor http://example.com/down"));
    EXPECT_EQ(result.response.header("date"), QByteArray("Thu, 20 Feb 2014 05:06:07 GMT"));
    EXPECT_TRUE(server.received().startsWith("GET /version.txt HTTP/1.1\r\n"));
}

TEST(RealHttp, AnErrorStatusIsStillAnAnswer) {
    TinyServer server(httpReply("404 Not Found", "no such page"));
    ASSERT_TRUE(server.listening());

    const platform::HttpResult result =
        platform::RealHttp().get(server.url(QStringLiteral("/missing")), 5s);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.response.status, 404);
    EXPECT_EQ(result.response.body, QByteArray("no such page"));
}

TEST(RealHttp, ReadingStopsAtTheByteLimit) {
    TinyServer server(httpReply("200 OK", QByteArray(5000, 'x')));
    ASSERT_TRUE(server.listening());

    const platform::HttpResult result =
        platform::RealHttp().get(server.url(QStringLiteral("/")), 5s, 100);

    ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
    EXPECT_EQ(result.response.body, QByteArray(100, 'x'));
}

TEST(RealHttp, PostSendsItsHeadersAndBody) {
    TinyServer server(httpReply("200 OK", "done"));
    ASSERT_TRUE(server.listening());
    HttpRequest request;
    request.method = "POST";
    request.url = server.url(QStringLiteral("/cn4001.jsp"));
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"Referer", "http://127.0.0.1/cn4000.jsp"}};
    request.body = "p_yy=2014&p_hakgi=1";

    const platform::HttpResult result = platform::RealHttp().send(request);

    ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
    EXPECT_EQ(result.response.body, QByteArray("done"));
    EXPECT_TRUE(server.received().startsWith("POST /cn4001.jsp HTTP/1.1\r\n"));
    EXPECT_TRUE(server.received().contains("\r\nReferer: http://127.0.0.1/cn4000.jsp\r\n"));
    EXPECT_TRUE(server.received().endsWith("\r\n\r\np_yy=2014&p_hakgi=1"));
}

TEST(RealHttp, SilentServerTimesOut) {
    TinyServer server(QByteArray(), true);
    ASSERT_TRUE(server.listening());

    const platform::HttpResult result =
        platform::RealHttp().get(server.url(QStringLiteral("/")), 300ms);

    EXPECT_EQ(result.error, HttpError::TimedOut);
    EXPECT_EQ(result.errorText, platform::httpErrorText(HttpError::TimedOut));
    EXPECT_TRUE(result.response.body.isEmpty());
}

TEST(RealHttp, ClosedPortIsRefused) {
    QUrl url;
    {
        TinyServer server{QByteArray()};
        ASSERT_TRUE(server.listening());
        url = server.url(QStringLiteral("/"));
    }

    const platform::HttpResult result = platform::RealHttp().get(url, 5s);

    EXPECT_EQ(result.error, HttpError::Refused);
    EXPECT_FALSE(result.errorText.isEmpty());
}

} // namespace
