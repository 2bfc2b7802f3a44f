/*
 * Replaces the platform system clock while a ScriptedSystemClock lives. The installed Forwarder
 * returns now_ for each reading. For each setting, it first records the requested instant and then
 * takes the next scripted answer.
 */
#include "support/scripted_system_clock.h"

namespace testsupport {

class ScriptedSystemClock::Forwarder final : public platform::SystemClock {
public:
    explicit Forwarder(ScriptedSystemClock& owner) : owner_(owner) {}

    QDateTime now() const override { return owner_.now_; }

    bool setNow(const QDateTime& instant) override {
        owner_.calls_.push_back(instant);
        const bool allowed =
            owner_.answers_
                .next(
                    QStringLiteral("set the clock to %1").arg(instant.toString(Qt::ISODateWithMs)))
                .value_or(false);
        // Only an allowed setting moves now_; a refusal leaves the clock reading where it was.
        if (allowed)
            owner_.now_ = instant;
        return allowed;
    }

private:
    ScriptedSystemClock& owner_;
};

ScriptedSystemClock::ScriptedSystemClock(const QDateTime& now)
    : now_(now), install_(platform::setSystemClock, std::make_unique<Forwarder>(*this)) {}

ScriptedSystemClock& ScriptedSystemClock::expectSet() {
    answers_.push(true);
    return *this;
}

ScriptedSystemClock& ScriptedSystemClock::expectRefusal() {
    answers_.push(false);
    return *this;
}

} // namespace testsupport
