/*
 * Serves canned HTTP replies on the loopback address. accept() gives each connection its own
 * buffer and waits until completeRequestLength finds a whole request. It records the request and
 * takes a reply from the responder, the path table or the default. That reply is written at once
 * or after its delay, and the connection then closes gracefully or with a reset.
 */
#include "support/loopback_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <sys/socket.h>

namespace testsupport {

namespace {

// The length of the first complete request in `data`, or -1 while it is still incomplete.
qsizetype completeRequestLength(const QByteArray& data) {
    // Headers ending at index 40 with Content-Length: 5 need 40 + 4 + 5 = 49 bytes; without that
    // header, the request ends at the blank line.
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return -1;
    qsizetype length = 0;
    for (const QByteArray& line : data.left(end).split('\n')) {
        // 15 is the length of "content-length:"; the name is matched regardless of case, and a
        // later header of that name overrides an earlier one.
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    const qsizetype total = end + 4 + length;
    return data.size() >= total ? total : -1;
}

QByteArray head(const QByteArray& status, const QByteArray& framing) {
    return "HTTP/1.1 " + status + "\r\nDate: Thu, 20 Feb 2014 05:06:07 GMT\r\n" + framing +
           "Connection: close\r\n\r\n";
}

// Ends the connection with a reset once all that was written is out: no orderly close
// follows the bytes, so the other side learns of the end only as an error.
void resetWhenWritten(QTcpSocket* socket) {
    auto reset = [socket] {
        if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // Lingering with a zero timeout makes the close send a reset instead of an orderly end.
        const linger now{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        socket->abort();
    };
    // This runs again on each bytesWritten until the buffer is empty; after the abort, the state
    // check makes later calls do nothing.
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, reset);
    socket->flush();
    reset();
}

QByteArray requestPath(const QByteArray& request) {
    const QList<QByteArray> parts = request.left(request.indexOf("\r\n")).split(' ');
    // "GET /v?x=1 HTTP/1.1" gives "/v"; a line without a target gives an empty path, which falls
    // to the default reply unless one is set for it.
    if (parts.size() < 2)
        return {};
    QByteArray path = parts.at(1);
    const qsizetype query = path.indexOf('?');
    return query < 0 ? path : path.left(query);
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(QByteArray()) {}

LoopbackHttpServer::LoopbackHttpServer(QByteArray defaultReply) {
    defaultReply_.bytes = std::move(defaultReply);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
    listening_ = server_.listen(QHostAddress::LocalHost);
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

QByteArray LoopbackHttpServer::reply(const QByteArray& status, const QByteArray& body,
                                     const QByteArray& extraHeaders) {
    return head(status,
                "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders) +
           body;
}

QByteArray LoopbackHttpServer::chunkedReply(const QByteArray& status,
                                            const QList<QByteArray>& chunks) {
    QByteArray answer = head(status, "Transfer-Encoding: chunked\r\n");
    for (const QByteArray& chunk : chunks)
        answer += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    return answer + "0\r\n\r\n";
}

QByteArray LoopbackHttpServer::closingReply(const QByteArray& status, const QByteArray& body) {
    return head(status, {}) + body;
}

QByteArray LoopbackHttpServer::cutShort(const QByteArray& reply, qsizetype bodyBytes) {
    return reply.left(reply.indexOf("\r\n\r\n") + 4 + bodyBytes);
}

void LoopbackHttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // The per-connection buffer is shared with the slot, so a request split over several reads
        // builds up until it is complete.
        auto pending = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
            const QByteArray bytes = socket->readAll();
            received_ += bytes;
            *pending += bytes;
            const qsizetype length = completeRequestLength(*pending);
            if (length < 0)
                return;
            const QByteArray request = pending->left(length);
            pending->remove(0, length);
            requests_.append(request);
            // A responder, when set, replaces the path table; an unknown path gets the default
            // reply.
            const Reply chosen = responder_ ? responder_(request)
                                            : replies_.value(requestPath(request), defaultReply_);
            if (chosen.silent)
                return;
            // The QPointer lets a delayed answer notice that the socket was deleted after a
            // disconnect.
            QPointer<QTcpSocket> guarded(socket);
            auto answer = [guarded, bytes = chosen.bytes, reset = chosen.reset] {
                if (!guarded)
                    return;
                guarded->write(bytes);
                if (reset)
                    resetWhenWritten(guarded);
                else
                    guarded->disconnectFromHost();
            };
            if (chosen.delayMs > 0)
                QTimer::singleShot(chosen.delayMs, socket, answer);
            else
                answer();
        });
    }
}

} // namespace testsupport
