// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

#include <QDateTime>
#include <QString>

// A step longer than this is made only once the user has agreed to it.
inline constexpr qint64 LargeClockStepMs = 15 * 60 * 1000;

// What to add to the machine's clock, in milliseconds, to bring it to a time server's.
// serverUtc is the date and time the server sent and halfRoundTripMs the time the answer is
// taken to have spent on the way; machineUtc is the machine's UTC clock, to the millisecond,
// when the answer came. The whole date counts: a server a day away is a day away.
qint64 computeClockStep(const QDateTime &serverUtc, qint64 halfRoundTripMs,
                        const QDateTime &machineUtc);

// A step as the user reads it: "+0.8 s", "-2 min 5 s", "+8 h 0 min".
QString formatClockStep(qint64 stepMs);
// The size of a step without its sign: "0.8 s", "2 min 5 s", "8 h 0 min".
QString formatClockDistance(qint64 stepMs);

// Both clocks of one instant to the millisecond: SystemClock::read() gives whole seconds, the
// milliseconds come from msecsToNextSecond().
ClockReadings readClockPrecisely(const SystemClock &clock);
