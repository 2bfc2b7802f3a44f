#pragma once

#include "platform/system_clock.h"

namespace platform {

// The operating system's clock. Setting it needs the right to change the system time.
class RealSystemClock final : public SystemClock {
public:
    QDateTime now() const override;
    bool setNow(const QDateTime& instant) override;
};

} // namespace platform
