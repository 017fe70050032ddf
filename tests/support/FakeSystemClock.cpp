// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSystemClock.h"

FakeSystemClock::FakeSystemClock() : m_utc(QDate(2026, 1, 1), QTime(12, 0, 0), Qt::UTC)
{}

ClockReadings FakeSystemClock::read() const
{
    return {m_utc, local()};
}

void FakeSystemClock::setLocal(const QDateTime &local)
{
    const QDateTime naive(local.date(), local.time(), Qt::UTC);
    m_utc = naive.addSecs(-m_offset);
}

void FakeSystemClock::setLocal(int year, int month, int day, int hour, int minute, int second)
{
    setLocal(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}
