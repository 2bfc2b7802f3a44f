#include "platform/real_system_clock.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif

namespace platform {

QDateTime RealSystemClock::now() const {
    return QDateTime::currentDateTime();
}

bool RealSystemClock::setTimeOfDay(const QTime& time) {
    if (!time.isValid())
        return false;
#ifdef Q_OS_WIN
    SYSTEMTIME local;
    GetLocalTime(&local);
    local.wHour = WORD(time.hour());
    local.wMinute = WORD(time.minute());
    local.wSecond = WORD(time.second());
    local.wMilliseconds = WORD(time.msec());
    return SetLocalTime(&local) != 0;
#else
    const QDateTime target(QDate::currentDate(), time);
    const qint64 msecs = target.toMSecsSinceEpoch();
    timespec spec{};
    spec.tv_sec = time_t(msecs / 1000);
    spec.tv_nsec = long(msecs % 1000) * 1000000L;
    return clock_settime(CLOCK_REALTIME, &spec) == 0;
#endif
}

} // namespace platform
