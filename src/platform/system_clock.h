#pragma once

#include <QDateTime>
#include <memory>

namespace platform {

// The PC's clock: read it, and set it to an instant (date and time together, so a change
// across midnight keeps the right date whatever the PC's time zone).
class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual QDateTime now() const = 0;
    // False when the system refused (for instance for want of the right to do it).
    virtual bool setNow(const QDateTime& instant) = 0;
};

SystemClock& systemClock();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<SystemClock> setSystemClock(std::unique_ptr<SystemClock> clock);

} // namespace platform
