// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

#include <QTimeZone>

// A clock the test sets and advances. It holds one UTC instant and the local zone: either a
// fixed offset from UTC in seconds, or a time zone whose rules (daylight saving included)
// give the local reading of each instant.
class FakeSystemClock final : public SystemClock
{
public:
    FakeSystemClock();

    ClockReadings read() const override;
    int msecsToNextSecond() const override { return 1000; }
    QDateTime localAt(const QDateTime &utc) const override;

    // Sets the local clock to the given calendar reading, keeping the zone. In a zone's hour
    // that repeats when the clocks go back, that is its first occurrence; a reading inside
    // the gap when they go forward, which the clock never shows, sets the first second after
    // the gap.
    void setLocal(const QDateTime &local);
    void setLocal(int year, int month, int day, int hour, int minute, int second);
    // A fixed offset, in place of a zone set before.
    void setUtcOffset(int secondsEastOfUtc)
    {
        m_offset = secondsEastOfUtc;
        m_zone = QTimeZone();
    }
    // The zone's rules, e.g. QTimeZone("Europe/Berlin"), in place of the fixed offset; the UTC
    // instant stays.
    void setZone(const QTimeZone &zone) { m_zone = zone; }
    void setUtc(const QDateTime &utc) { m_utc = utc.toUTC(); }
    void advance(int seconds) { m_utc = m_utc.addSecs(seconds); }

    QDateTime local() const { return localAt(m_utc); }

private:
    QDateTime m_utc;
    int m_offset = 0;
    QTimeZone m_zone; // none: the fixed offset
};
