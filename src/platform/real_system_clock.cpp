/*
 * Reads the local time from Qt and sets the system clock from an instant through the platform's
 * own call. On Windows that is SetSystemTime with UTC fields; elsewhere it is clock_settime on the
 * real-time clock.
 */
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

bool RealSystemClock::setNow(const QDateTime& instant) {
    if (!instant.isValid())
        return false;
#ifdef Q_OS_WIN
    const QDateTime utc = instant.toUTC();
    SYSTEMTIME system{};
    system.wYear = WORD(utc.date().year());
    system.wMonth = WORD(utc.date().month());
    system.wDay = WORD(utc.date().day());
    system.wHour = WORD(utc.time().hour());
    system.wMinute = WORD(utc.time().minute());
    system.wSecond = WORD(utc.time().second());
    system.wMilliseconds = WORD(utc.time().msec());
    return SetSystemTime(&system) != 0;
#else
    // Milliseconds since the epoch are split into whole seconds and nanoseconds: 1500 ms gives 1 s
    // and 500000000 ns.
    const qint64 msecs = instant.toMSecsSinceEpoch();
    timespec spec{};
    spec.tv_sec = time_t(msecs / 1000);
    spec.tv_nsec = long(msecs % 1000) * 1000000L;
    return clock_settime(CLOCK_REALTIME, &spec) == 0;
#endif
}

} // namespace platform
