#pragma once

#include "platform/system_clock.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <chrono>
#include <vector>

namespace testsupport {

// Stands in for the system clock while it lives. Reading it gives the time the test set
// (moved on only by `advance` and by a successful setting); every setting is recorded and
// succeeds or fails as scripted. A successful setting moves the clock to that instant. An
// unexpected setting fails the test and fails.
class ScriptedSystemClock {
public:
    explicit ScriptedSystemClock(const QDateTime& now = QDateTime(QDate(2014, 2, 20),
                                                                  QTime(10, 0)));

    void setNow(const QDateTime& now) { now_ = now; }
    void advance(std::chrono::milliseconds by) { now_ = now_.addMSecs(by.count()); }
    QDateTime now() const { return now_; }

    ScriptedSystemClock& expectSet();
    ScriptedSystemClock& expectRefusal();
    // The instants the code asked for, in order.
    const std::vector<QDateTime>& calls() const { return calls_; }

private:
    class Forwarder;

    QDateTime now_;
    AnswerQueue<bool> answers_{"clock setting"};
    std::vector<QDateTime> calls_;
    SeamInstall<platform::SystemClock> install_;
};

} // namespace testsupport
