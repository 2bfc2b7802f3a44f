#pragma once

#include "platform/tcp_connections.h"

namespace platform {

// Connections through the operating system's network.
class RealTcpConnections final : public TcpConnections {
public:
    QTcpSocket* connectTo(const QString& host, quint16 port, QObject* parent) override;
};

} // namespace platform
