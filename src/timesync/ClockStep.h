// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTime>

class SystemClock;

inline constexpr qint64 MsecsPerDay = 24 * 60 * 60 * 1000;

// How to bring the machine's clock to a time server's.
struct ClockStep
{
    qint64 localTimeOfDayMs; // the server's time as local time of day, 0 up to 24 h
    qint64 stepMs;           // what to add to the clock, from -12 h up to (not including) +12 h
};

// serverUtc is the time of day the server sent and halfRoundTripMs the time the answer is
// taken to have spent on the way; utcMinusLocal (seconds) is UTC minus local time; localNowMs
// is the machine's local time of day when the answer came. The server's time moved to local
// time is brought into the day; the step is the smallest one, either way, that moves the
// clock's time of day there, so the date never jumps by a day.
ClockStep computeClockStep(QTime serverUtc, qint64 halfRoundTripMs, qint64 utcMinusLocal,
                           qint64 localNowMs);

// A step as the user reads it: "+0.8 s", "-2 min 5 s", "+8 h 0 min".
QString formatClockStep(qint64 stepMs);

// The machine's local time of day to the millisecond and UtcMinusLocal (seconds), taken from
// one reading of the clock.
struct LocalNow
{
    qint64 timeOfDayMs;
    qint64 utcMinusLocal;
};
LocalNow readLocalNow(const SystemClock &clock);
