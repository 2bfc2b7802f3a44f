#include "platform/real_http.h"

#include "support/loopback_http_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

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

TEST(RealHttp, ReadingStopsAtTheByteLimitAndSaysWhetherMoreCame) {
    struct Case {
        int bodyBytes;
        bool truncated;
    };
    for (const Case c : {Case{5000, true}, Case{101, true}, Case{100, false}, Case{99, false}}) {
        SCOPED_TRACE(c.bodyBytes);
        TinyServer server(httpReply("200 OK", QByteArray(c.bodyBytes, 'x')));
        ASSERT_TRUE(server.listening());

        const platform::HttpResult result =
            platform::RealHttp().get(server.url(QStringLiteral("/")), 5s, 100);

        ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
        EXPECT_EQ(result.response.body, QByteArray(std::min(c.bodyBytes, 100), 'x'));
        EXPECT_EQ(result.response.truncated, c.truncated);
    }
}

// An answer counts only when all of it came as sent: one the connection cut short, or one
// whose body cannot be read as it came, is a failure and hands on nothing of what came.
TEST(RealHttp, AnAnswerThatDidNotComeWholeIsAFailure) {
    // "abc" compressed with gzip.
    const QByteArray gzipped =
        QByteArray::fromHex("1f8b08000000000002034b4c4a0600c241243503000000");
    const QByteArray gzipHead = "Content-Encoding: gzip\r\n";
    struct Case {
        const char* what;
        QByteArray reply;
        bool whole;
    };
    const Case cases[] = {
        {"announced and whole", httpReply("200 OK", QByteArray(625073, 'x')), true},
        {"ended by closing, no length announced",
         "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(3000, 'x'), true},
        {"closed after 300,000 of 625,073 bytes",
         LoopbackHttpServer::cutShort(httpReply("200 OK", QByteArray(625073, 'x')), 300000), false},
        {"an error page closed early",
         LoopbackHttpServer::cutShort(httpReply("404 Not Found", QByteArray(1000, 'x')), 300),
         false},
        {"gzip that does not expand",
         LoopbackHttpServer::reply("200 OK", "not gzip at all", gzipHead), false},
        {"gzip closed early",
         LoopbackHttpServer::cutShort(LoopbackHttpServer::reply("200 OK", gzipped, gzipHead), 10),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TinyServer server(c.reply);
        ASSERT_TRUE(server.listening());

        const platform::HttpResult result =
            platform::RealHttp().get(server.url(QStringLiteral("/page")), 5s);

        if (c.whole) {
            ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
            EXPECT_EQ(result.response.body, c.reply.mid(c.reply.indexOf("\r\n\r\n") + 4));
            continue;
        }
        EXPECT_EQ(result.error, HttpError::Failed);
        EXPECT_EQ(result.errorText, platform::httpErrorText(HttpError::Failed));
        EXPECT_TRUE(result.response.body.isEmpty());
    }
}

// A server on a thread of its own that answers each request with a gigabyte of body, sent
// as fast as the connection takes it, and counts what left it. Bounded: one gigabyte for
// each of `requests` connections, and a connection that takes nothing for five seconds ends.
class FloodingServer {
public:
    explicit FloodingServer(int requests) : thread_([this, requests] { serve(requests); }) {
        port_ = listening_.get_future().get();
    }
    ~FloodingServer() { thread_.join(); }
    FloodingServer(const FloodingServer&) = delete;
    FloodingServer& operator=(const FloodingServer&) = delete;

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_)); }
    // What left the server on the last connection, the head of the answer included.
    qint64 lastSent() const { return lastSent_; }
    // Waits until the server is done with the connection it serves.
    void waitForTheEnd() {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return served_ > waited_; });
        ++waited_;
    }

private:
    static constexpr qint64 Gigabyte = 1024 * 1024 * 1024;

    void serve(int requests) {
        QTcpServer server;
        listening_.set_value(server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0);
        for (int i = 0; i < requests && server.waitForNewConnection(30000); ++i) {
            std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
            lastSent_ = flood(*socket);
            std::lock_guard lock(mutex_);
            ++served_;
            ended_.notify_all();
        }
    }

    static qint64 flood(QTcpSocket& socket) {
        QByteArray request;
        while (!request.contains("\r\n\r\n") && socket.waitForReadyRead(5000))
            request += socket.readAll();
        const QByteArray piece(1024 * 1024, 'x');
        qint64 written =
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(Gigabyte) +
                         "\r\nConnection: close\r\n\r\n");
        while (written < Gigabyte && socket.state() == QAbstractSocket::ConnectedState) {
            written += socket.write(piece);
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
            }
            if (socket.bytesToWrite() > 0)
                break;
        }
        return written - socket.bytesToWrite();
    }

    std::promise<quint16> listening_;
    quint16 port_ = 0;
    std::atomic<qint64> lastSent_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    int served_ = 0;
    int waited_ = 0;
    // Last, so that everything the server thread touches exists before it starts.
    std::thread thread_;
};

// A body without end: the reply is dropped once the limit is in, so the server can send
// little more than the connection's buffers hold. The race it loses to a fast server does
// not show every time, so it is run a few times.
TEST(RealHttp, AFloodingServerIsCutOffAtTheByteLimit) {
    constexpr int Rounds = 4;
    FloodingServer server(Rounds);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        const platform::HttpResult result = platform::RealHttp().get(server.url(), 60s, 100);
        server.waitForTheEnd();

        ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
        EXPECT_EQ(result.response.body, QByteArray(100, 'x'));
        EXPECT_TRUE(result.response.truncated);
        EXPECT_LT(server.lastSent(), 32 * 1024 * 1024);
    }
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
