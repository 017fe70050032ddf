// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinuxSystemClock.h"

#include <ctime>

namespace {

QDateTime calendarReading(const std::tm &tm)
{
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                     QTime(tm.tm_hour, tm.tm_min, qMin(tm.tm_sec, 59)), Qt::UTC);
}

} // namespace

ClockReadings LinuxSystemClock::read() const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm utc{};
    std::tm local{};
    gmtime_r(&now.tv_sec, &utc);
    localtime_r(&now.tv_sec, &local);
    return {calendarReading(utc), calendarReading(local)};
}

int LinuxSystemClock::msecsToNextSecond() const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return 1000 - static_cast<int>(now.tv_nsec / 1000000);
}

QDateTime LinuxSystemClock::localAt(const QDateTime &utc) const
{
    const std::time_t instant = utc.toSecsSinceEpoch();
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return QDateTime();
    return calendarReading(local);
}
