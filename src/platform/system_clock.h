#pragma once

#include <QDateTime>
#include <QTime>
#include <memory>

namespace platform {

// The PC's clock: read it, and set its time of day (the date stays).
class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual QDateTime now() const = 0;
    // False when the system refused (for instance for want of the right to do it).
    virtual bool setTimeOfDay(const QTime& time) = 0;
};

SystemClock& systemClock();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<SystemClock> setSystemClock(std::unique_ptr<SystemClock> clock);

} // namespace platform
