/*
 * Holds the installed TcpConnections; the default throws on every connect, naming the host and
 * port.
 */
#include "platform/tcp_connections.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoTcpConnections final : public TcpConnections {
public:
    // The message reads like example.org:80. No socket is created, so parent gets no child.
    QTcpSocket* connectTo(const QString& host, quint16 port, QObject*) override {
        refuseUninstalled("connection to " + host.toStdString() + ":" + std::to_string(port));
    }
};

using Slot = SeamSlot<TcpConnections, NoTcpConnections>;

} // namespace

TcpConnections& tcpConnections() {
    return Slot::get();
}

std::unique_ptr<TcpConnections> setTcpConnections(std::unique_ptr<TcpConnections> connections) {
    return Slot::replace(std::move(connections));
}

} // namespace platform
