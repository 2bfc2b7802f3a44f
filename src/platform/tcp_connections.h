#pragma once

#include <QString>
#include <memory>

class QObject;
class QTcpSocket;

namespace platform {

// Plain TCP connections, for exchanges where the program itself must see each step (the
// connection made, the request sent, the answer's headers) rather than a finished reply.
class TcpConnections {
public:
    virtual ~TcpConnections() = default;
    // A socket, owned by `parent`, that starts connecting to host:port at once; the caller
    // follows the connection through the socket's signals.
    virtual QTcpSocket* connectTo(const QString& host, quint16 port, QObject* parent) = 0;
};

TcpConnections& tcpConnections();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<TcpConnections> setTcpConnections(std::unique_ptr<TcpConnections> connections);

} // namespace platform
