#include "support/loopback_tcp_connections.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace testsupport {

class LoopbackTcpConnections::Forwarder final : public platform::TcpConnections {
public:
    explicit Forwarder(LoopbackTcpConnections& owner) : owner_(owner) {}

    QTcpSocket* connectTo(const QString& host, quint16 port, QObject* parent) override {
        owner_.calls_.append({host, port});
        auto* socket = new QTcpSocket(parent);
        // The requested host and port are ignored, and connectToHost returns at once while the
        // socket connects later.
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), owner_.port_);
        return socket;
    }

private:
    LoopbackTcpConnections& owner_;
};

LoopbackTcpConnections::LoopbackTcpConnections(quint16 loopbackPort)
    : port_(loopbackPort),
      install_(platform::setTcpConnections, std::make_unique<Forwarder>(*this)) {}

} // namespace testsupport
