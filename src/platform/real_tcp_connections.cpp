/*
 * Creates a QTcpSocket owned by parent and starts connecting without waiting; the outcome arrives
 * through the socket's signals.
 */
#include "platform/real_tcp_connections.h"

#include <QTcpSocket>

namespace platform {

QTcpSocket* RealTcpConnections::connectTo(const QString& host, quint16 port, QObject* parent) {
    auto* socket = new QTcpSocket(parent);
    socket->connectToHost(host, port);
    return socket;
}

} // namespace platform
