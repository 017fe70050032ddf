// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

class SystemClock;

// Questions about the local clock at instants other than now, answered from the clock's
// zone rules (SystemClock::localAt()). Readings are naive, as in SystemClock.h. Each assumes
// at most one change of the zone's offset within about a day of the instant asked about.

// The UTC instant at which the local clock first shows local: in an hour that repeats when
// the clocks go back, its first occurrence; a reading inside the gap when they go forward
// never shows, and gives the first instant after the gap.
QDateTime utcOfLocal(const SystemClock &clock, const QDateTime &local);

// The highest local reading the clock showed from the instant from to the instant to, both
// included: the reading at to, or the last one before the clocks went back in between.
QDateTime highestLocalReading(const SystemClock &clock, const QDateTime &from, const QDateTime &to);
