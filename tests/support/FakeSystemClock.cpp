// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSystemClock.h"

#include "clock/LocalTimeRules.h"

FakeSystemClock::FakeSystemClock() : m_utc(QDate(2026, 1, 1), QTime(12, 0, 0), Qt::UTC)
{}

ClockReadings FakeSystemClock::read() const
{
    return {m_utc, local()};
}

QDateTime FakeSystemClock::localAt(const QDateTime &utc) const
{
    const int offset = m_zone.isValid() ? m_zone.offsetFromUtc(utc) : m_offset;
    return QDateTime(utc.date(), utc.time(), Qt::UTC).addSecs(offset);
}

void FakeSystemClock::setLocal(const QDateTime &local)
{
    m_utc = utcOfLocal(*this, QDateTime(local.date(), local.time(), Qt::UTC));
}

void FakeSystemClock::setLocal(int year, int month, int day, int hour, int minute, int second)
{
    setLocal(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}
