// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

// A clock the test sets and advances. It holds one UTC instant and the local zone's
// offset from UTC in seconds; local readings are the instant moved by that offset.
class FakeSystemClock final : public SystemClock
{
public:
    FakeSystemClock();

    ClockReadings read() const override;
    int msecsToNextSecond() const override { return 1000; }

    // Sets the local clock to the given calendar reading, keeping the zone offset.
    void setLocal(const QDateTime &local);
    void setLocal(int year, int month, int day, int hour, int minute, int second);
    void setUtcOffset(int secondsEastOfUtc) { m_offset = secondsEastOfUtc; }
    void advance(int seconds) { m_utc = m_utc.addSecs(seconds); }

    QDateTime local() const { return m_utc.addSecs(m_offset); }

private:
    QDateTime m_utc;
    int m_offset = 0;
};
