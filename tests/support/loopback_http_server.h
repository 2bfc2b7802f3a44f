#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>
#include <functional>

namespace testsupport {

// A small web server on 127.0.0.1 for tests that cross the network. Each complete request
// is answered with the reply set for its path (or the default reply) and the connection is
// closed. A reply may be held back for a while, cut short, ended by a reset, or never sent.
class LoopbackHttpServer {
public:
    struct Reply {
        QByteArray bytes;    // the whole answer, status line and headers included
        int delayMs = 0;     // wait this long before answering
        bool silent = false; // never answer, keep the connection open
        bool reset = false;  // once the bytes are out, end the connection with a reset
    };

    LoopbackHttpServer();
    explicit LoopbackHttpServer(QByteArray defaultReply);
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool listening() const { return listening_; }
    quint16 port() const { return server_.serverPort(); }
    QUrl url(const QString& path) const;

    void setDefaultReply(Reply reply) { defaultReply_ = std::move(reply); }
    // Answers requests for this path (without the query) with this reply from now on.
    void setReply(const QByteArray& path, Reply reply) { replies_.insert(path, std::move(reply)); }
    // Makes each reply from the request at the moment it arrives (for answers that depend
    // on when they are asked, such as a Date that follows a test clock); set, it takes
    // the place of the replies by path.
    void setResponder(std::function<Reply(const QByteArray& request)> responder) {
        responder_ = std::move(responder);
    }

    // Every complete request received, as sent, in order.
    const QList<QByteArray>& requests() const { return requests_; }
    // All bytes received on all connections, as sent.
    const QByteArray& received() const { return received_; }

    // "HTTP/1.1 <status>" with a Date, a Content-Length and Connection: close, then the body.
    static QByteArray reply(const QByteArray& status, const QByteArray& body,
                            const QByteArray& extraHeaders = {});
    // The answer in chunks, each of the given bytes, ended by the last (zero) chunk.
    static QByteArray chunkedReply(const QByteArray& status, const QList<QByteArray>& chunks);
    // The answer without a length and without chunks: the body ends where the connection
    // closes.
    static QByteArray closingReply(const QByteArray& status, const QByteArray& body);
    // A whole answer as the server sends it when the connection ends after the first
    // `bodyBytes` bytes that follow its head (for chunkedReply(), its chunk lines included):
    // the head still announces the whole answer.
    static QByteArray cutShort(const QByteArray& reply, qsizetype bodyBytes);

private:
    void accept();

    QTcpServer server_;
    bool listening_ = false;
    Reply defaultReply_;
    QHash<QByteArray, Reply> replies_;
    std::function<Reply(const QByteArray&)> responder_;
    QList<QByteArray> requests_;
    QByteArray received_;
};

} // namespace testsupport
