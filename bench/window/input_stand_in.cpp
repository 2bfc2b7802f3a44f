/*
 * Measures how long events posted from another thread wait before this object's thread delivers
 * them. start() launches a thread that posts a timestamped event every 2 ms. event() keeps the
 * longest wait from posting to delivery. stop() ends the posting and delivers what is still
 * queued.
 */
#include "window/input_stand_in.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

const QEvent::Type PostedType = QEvent::Type(QEvent::User + 19);

class PostedEvent : public QEvent {
public:
    PostedEvent() : QEvent(PostedType), at(Clock::now()) {}
    const Clock::time_point at;
};

} // namespace

InputStandIn::InputStandIn() = default;

InputStandIn::~InputStandIn() {
    stop();
}

void InputStandIn::start() {
    // Ends any earlier poster first, so each new run's longest wait starts at 0.
    stop();
    longestMs_ = 0;
    posting_ = true;
    poster_ = std::thread([this] {
        auto next = Clock::now();
        while (posting_) {
            QCoreApplication::postEvent(this, new PostedEvent);
            // Sleeping until a moving deadline keeps the posts on a steady 2 ms grid even when
            // posting itself takes time.
            next += std::chrono::milliseconds(2);
            std::this_thread::sleep_until(next);
        }
    });
}

void InputStandIn::stop() {
    posting_ = false;
    if (poster_.joinable())
        poster_.join();
    // Events still queued belong to the run just ended.
    QCoreApplication::sendPostedEvents(this, PostedType);
}

bool InputStandIn::event(QEvent* event) {
    if (event->type() != PostedType)
        return QObject::event(event);
    const auto waited = Clock::now() - static_cast<PostedEvent*>(event)->at;
    longestMs_ = std::max(longestMs_, std::chrono::duration<double, std::milli>(waited).count());
    return true;
}

} // namespace bench
