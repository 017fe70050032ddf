// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// The two clock readings of one instant, to the whole second. Both are naive
// calendar readings held as Qt::UTC date-times, so arithmetic on them never
// applies zone or daylight-saving rules a second time.
struct ClockReadings
{
    QDateTime utc;
    QDateTime local;
};

// The machine's UTC and local clocks.
class SystemClock
{
public:
    SystemClock() = default;
    SystemClock(const SystemClock &) = delete;
    SystemClock &operator=(const SystemClock &) = delete;
    virtual ~SystemClock() = default;

    // Reads the UTC clock and the local clock at the same instant.
    virtual ClockReadings read() const = 0;
    // Milliseconds from now until the next wall-clock second begins (1 to 1000).
    virtual int msecsToNextSecond() const = 0;
    // The local reading of another UTC instant under the machine's zone rules, daylight
    // saving included. By default the zone's present offset, as if it never changed.
    virtual QDateTime localAt(const QDateTime &utc) const
    {
        const ClockReadings now = read();
        return utc.addSecs(now.utc.secsTo(now.local));
    }
};
