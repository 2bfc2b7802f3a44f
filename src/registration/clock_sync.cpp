#include "registration/clock_sync.h"

#include "common/local_date_text.h"
#include "common/status_texts.h"
#include "platform/message.h"
#include "platform/system_clock.h"
#include "platform/tcp_connections.h"
#include "registration/http_date.h"
#include "registration/registration_texts.h"

#include <QTcpSocket>
#include <QUrl>
#include <array>
#include <functional>

namespace registration {
namespace {

constexpr int MaxRetries = 5;
constexpr qint64 MaxCorrectionSecs = 12 * 3600;
// A Date header sits near the top of the answer; more than this without the end of the
// header block is not an answer to read.
constexpr qsizetype MaxHeadBytes = 8192;

// Bar values of the steps, for passes 0, 1 and 2.
constexpr std::array<int, 3> PassStartBar = {5, 45, 80};
constexpr std::array<int, 3> ConnectedBar = {10, 50, 85};
constexpr std::array<int, 3> RequestBar = {20, 60, 85};
constexpr std::array<int, 3> AnswerBar = {30, 70, 90};

} // namespace

ClockSync::ClockSync(QString host, quint16 port, ClockSyncTiming timing, QObject* parent)
    : QObject(parent), host_(std::move(host)), port_(port), timing_(timing) {
    connectDeadline_.setSingleShot(true);
    answerDeadline_.setSingleShot(true);
    connect(&connectDeadline_, &QTimer::timeout, this, [this] {
        fail(texts::SyncUnreachable, texts::ConnectionErrorTitle, texts::SyncUnreachableStatus);
    });
    connect(&answerDeadline_, &QTimer::timeout, this, [this] {
        fail(texts::SyncNoAnswer, texts::ConnectionErrorTitle, texts::SyncErrorStatus);
    });
}

ClockSync::~ClockSync() {
    stop();
}

QByteArray ClockSync::request(const QString& host, quint16 port) {
    QByteArray hostLine = QUrl::toAce(host);
    if (port != 80)
        hostLine += ':' + QByteArray::number(port);
    return "GET / HTTP/1.0\r\nHost: " + hostLine + "\r\n\r\n";
}

QString ClockSync::reportText(const QDateTime& pcBefore, const QDateTime& server) {
    const QString gap = QStringLiteral("\r\n\r\n");
    return QStringLiteral("원래 사용자 PC 시각 : ") + localDateText(pcBefore.toLocalTime()) + gap +
           QStringLiteral("대상 서버 시각 : ") + localDateText(server.toLocalTime()) + gap +
           QStringLiteral("사용자 PC 시각이 대상 서버 시각으로 바뀌었습니다. (날짜는 변경 없음)") +
           gap +
           QStringLiteral("단, 서버에 접속하는데 걸리는 시간 때문에 오차가 생길 수 있음을 주의해 "
                          "주세요.") +
           gap +
           QStringLiteral("※ 즉, 이 시스템 시각은 실제 수강신청 시 정확성을 보장하지 않습니다.");
}

void ClockSync::start() {
    stop();
    running_ = true;
    pass_ = 0;
    retries_ = 0;
    connections_ = 0;
    pcBefore_ = QDateTime();
    startPass();
}

void ClockSync::stop() {
    ++run_;
    running_ = false;
    dropSocket();
}

void ClockSync::later(std::chrono::milliseconds delay, std::function<void()> step) {
    const quint64 run = run_;
    QTimer::singleShot(delay, this, [this, run, step = std::move(step)] {
        if (run == run_ && running_)
            step();
    });
}

void ClockSync::startPass() {
    emit progress(pass_ == 0 ? texts::SyncConnecting : texts::SyncTalking, PassStartBar[pass_]);
    dropSocket();
    answer_.clear();
    answerQueued_ = false;
    ++connections_;
    socket_ = platform::tcpConnections().connectTo(host_, port_, this);
    connect(socket_, &QTcpSocket::connected, this, &ClockSync::connected);
    connect(socket_, &QTcpSocket::readyRead, this, &ClockSync::dataArrived);
    connect(socket_, &QTcpSocket::disconnected, this, &ClockSync::closedByServer);
    connect(socket_, &QTcpSocket::errorOccurred, this, &ClockSync::socketError);
    connectDeadline_.start(timing_.connectWait);
}

void ClockSync::connected() {
    connectDeadline_.stop();
    emit progress(texts::SyncConnected, ConnectedBar[pass_]);
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    emit progress(texts::SyncRequesting, RequestBar[pass_]);
    socket_->write(request(host_, port_));
    answerDeadline_.start(timing_.answerLimit);
}

void ClockSync::dataArrived() {
    answer_ += socket_->readAll();
    if (!answerQueued_ && (answer_.contains("\r\n\r\n") || answer_.size() >= MaxHeadBytes)) {
        answerQueued_ = true;
        later(std::chrono::milliseconds(0), [this] { takeAnswer(); });
    }
}

void ClockSync::closedByServer() {
    if (answerQueued_ || !socket_)
        return;
    answer_ += socket_->readAll();
    answerQueued_ = true;
    // A server that hangs up without a word ends the run quietly; a partial answer is
    // still read, and refused when it holds no usable date.
    if (answer_.isEmpty())
        later(std::chrono::milliseconds(0), [this] {
            dropSocket();
            endRun();
        });
    else
        later(std::chrono::milliseconds(0), [this] { takeAnswer(); });
}

void ClockSync::socketError(QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError || answerQueued_)
        return;
    answerQueued_ = true;
    const bool connecting = connectDeadline_.isActive();
    dropSocket();
    if (connecting)
        later(std::chrono::milliseconds(0), [this] {
            fail(texts::SyncUnreachable, texts::ConnectionErrorTitle, texts::SyncUnreachableStatus);
        });
    else
        later(std::chrono::milliseconds(0), [this] {
            fail(texts::SyncBrokenConnection, texts::ConnectionErrorTitle, texts::SyncErrorStatus);
        });
}

void ClockSync::takeAnswer() {
    const qsizetype headEnd = answer_.indexOf("\r\n\r\n");
    const QByteArray head = headEnd < 0 ? answer_ : answer_.left(headEnd);
    dropSocket();
    emit progress(texts::SyncReceiving, AnswerBar[pass_]);
    const std::optional<QDateTime> server = answerDate(head);
    if (!server) {
        fail(texts::SyncBadAnswer, texts::ConnectionErrorTitle, texts::SyncErrorStatus);
        return;
    }
    const QDateTime pc = platform::systemClock().now();
    const bool secondsAgree = server->time().second() == pc.time().second();
    bool setClock = true;
    std::chrono::milliseconds pause = timing_.passPause;
    if (pass_ == 1 && secondsAgree) {
        pass_ = 2;
        setClock = false;
    } else if (pass_ == 2 && !secondsAgree && retries_ < MaxRetries) {
        ++retries_;
        pass_ = 1;
        pause += timing_.retryPause;
    }
    if (setClock) {
        if (pass_ == 0)
            pcBefore_ = pc;
        if (qAbs(pc.secsTo(*server)) > MaxCorrectionSecs) {
            fail(texts::SyncTooFarOff, texts::SyncTooFarOffTitle, texts::SyncErrorStatus);
            return;
        }
        if (!platform::systemClock().setNow(*server)) {
            fail(texts::SyncRefused, texts::SyncRefusedTitle, texts::SyncErrorStatus);
            return;
        }
    }
    switch (pass_) {
    case 0:
        emit progress(texts::SyncMatching, 40);
        pass_ = 1;
        later(pause, [this] { startPass(); });
        return;
    case 1:
        emit progress(texts::SyncCorrecting, 75);
        pass_ = 2;
        later(pause, [this] { startPass(); });
        return;
    default:
        emit progress(texts::SyncFinishing, 95);
        emit progress(texts::SyncDone, 100);
        running_ = false;
        emit message({reportText(pcBefore_, *server), statustexts::ProductName,
                      platform::MsgIcon::Information});
        emit finished();
        return;
    }
}

void ClockSync::dropSocket() {
    connectDeadline_.stop();
    answerDeadline_.stop();
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void ClockSync::fail(const QString& message, const QString& title, const QString& status) {
    dropSocket();
    emit progress(status, 0);
    running_ = false;
    emit this->message({message, title, platform::MsgIcon::Critical});
    emit finished();
}

void ClockSync::endRun() {
    running_ = false;
    emit finished();
}

} // namespace registration
