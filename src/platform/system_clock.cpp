/*
 * Holds the installed SystemClock; until one is set, reading throws, and setting throws with the
 * requested instant in ISO form.
 */
#include "platform/system_clock.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoSystemClock final : public SystemClock {
public:
    QDateTime now() const override { refuseUninstalled("clock reading"); }
    // Throws rather than returning false, so a missing clock is never taken for a system that
    // refused.
    bool setNow(const QDateTime& instant) override {
        refuseUninstalled("clock setting to " + instant.toString(Qt::ISODate).toStdString());
    }
};

using Slot = SeamSlot<SystemClock, NoSystemClock>;

} // namespace

SystemClock& systemClock() {
    return Slot::get();
}

std::unique_ptr<SystemClock> setSystemClock(std::unique_ptr<SystemClock> clock) {
    return Slot::replace(std::move(clock));
}

} // namespace platform
