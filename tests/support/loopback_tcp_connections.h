#pragma once

#include "platform/tcp_connections.h"
#include "support/answer_queue.h"

#include <QList>
#include <utility>

namespace testsupport {

// Stands in for TCP connections while it lives: every connection, whatever host and port
// it asks for, goes to 127.0.0.1 at the given port (a loopback test server). The hosts and
// ports asked for are recorded in order.
class LoopbackTcpConnections {
public:
    explicit LoopbackTcpConnections(quint16 loopbackPort);

    const QList<std::pair<QString, quint16>>& calls() const { return calls_; }

private:
    class Forwarder;

    quint16 port_;
    QList<std::pair<QString, quint16>> calls_;
    SeamInstall<platform::TcpConnections> install_;
};

} // namespace testsupport
