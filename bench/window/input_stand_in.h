#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <thread>

namespace bench {

// Stands for the student's input while the window is busy: from another thread, an event
// is posted to the window's thread every 2 ms, and each one's wait from posting to
// delivery is noted. The longest wait is how long a key press or a click could have waited.
class InputStandIn : public QObject {
public:
    InputStandIn();
    ~InputStandIn() override;

    void start();
    void stop();
    double longestWaitMs() const { return longestMs_; }

protected:
    bool event(QEvent* event) override;

private:
    std::thread poster_;
    std::atomic<bool> posting_{false};
    double longestMs_ = 0;
};

} // namespace bench
