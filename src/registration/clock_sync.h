#pragma once

#include "platform/message.h"

#include <QAbstractSocket>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

class QTcpSocket;

namespace registration {

// How long the clock synchroniser waits at each step.
struct ClockSyncTiming {
    std::chrono::milliseconds connectWait{2000}; // for the connection of one pass
    std::chrono::milliseconds answerLimit{5000}; // for the answer once connected
    std::chrono::milliseconds passPause{200};    // between two passes
    std::chrono::milliseconds retryPause{150};   // more before a repeated last pass
};

// Sets the PC's clock from the Date header of a web server's answers. A run makes up to
// three passes, each one connection with one "GET / HTTP/1.0" request: pass 0 records the
// PC's time and sets the clock; pass 1 ends the run when the server's second agrees with
// the PC's, else sets the clock again; pass 2 sets it and is repeated (at most five times)
// while the seconds still differ: at most eight connections. Progress goes out as the
// status line and bar value; the outcome as a message, for the window to show.
//
// The clock is set only from a Date header that parses strictly, to the server's instant
// (date and time), never by more than 12 hours, and a refusal by the system ends the run
// as a failure. Every step runs from the event loop, never inside a socket's handler, so
// stopping or destroying the synchroniser at any moment is safe.
class ClockSync : public QObject {
    Q_OBJECT
public:
    ClockSync(QString host, quint16 port, ClockSyncTiming timing = {}, QObject* parent = nullptr);
    // Lets go of the socket first, so that it says nothing to a half-destroyed synchroniser.
    ~ClockSync() override;

    // Begins a new run from pass 0; a run still going is dropped first.
    void start();
    // Drops the run going, if any; nothing more of it happens.
    void stop();
    bool running() const { return running_; }
    // Connections made in the last run.
    int connections() const { return connections_; }

    // What the synchroniser sends for each pass.
    static QByteArray request(const QString& host, quint16 port);
    // The closing report: the PC's time before the first change and the server's time.
    static QString reportText(const QDateTime& pcBefore, const QDateTime& server);

signals:
    void progress(const QString& status, int bar);
    // The run's outcome, to be shown before the run counts as finished.
    void message(const platform::Message& message);
    // The run is over, whatever its outcome.
    void finished();

private:
    void startPass();
    void connected();
    void dataArrived();
    void closedByServer();
    void socketError(QAbstractSocket::SocketError error);
    // Runs `step` from the event loop, after `delay`, if this run is still going.
    void later(std::chrono::milliseconds delay, std::function<void()> step);
    void takeAnswer();
    void dropSocket();
    void fail(const QString& message, const QString& title, const QString& status);
    void endRun();

    QString host_;
    quint16 port_;
    ClockSyncTiming timing_;
    QPointer<QTcpSocket> socket_;
    QTimer connectDeadline_;
    QTimer answerDeadline_;
    QByteArray answer_;
    bool answerQueued_ = false;
    quint64 run_ = 0;
    bool running_ = false;
    int pass_ = 0;
    int retries_ = 0;
    int connections_ = 0;
    QDateTime pcBefore_;
};

} // namespace registration
