// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/LocalTimeRules.h"

#include "platform/SystemClock.h"

namespace {

// Further than any zone is from UTC, so the offsets either side of a local reading are
// those of the instants this far before and after it.
constexpr qint64 BeyondAnyOffset = 15 * 60 * 60;
// How far back highestLocalReading() looks for the clocks going back.
constexpr qint64 OneDay = 24 * 60 * 60;

qint64 offsetAt(const SystemClock &clock, const QDateTime &utc)
{
    return utc.secsTo(clock.localAt(utc));
}

// The first instant in (before, from] at which the offset is no longer the one at before;
// the offset changes once in between.
QDateTime firstInstantAfterChange(const SystemClock &clock, QDateTime before, QDateTime from)
{
    const qint64 offsetBefore = offsetAt(clock, before);
    while (before.secsTo(from) > 1) {
        const QDateTime middle = before.addSecs(before.secsTo(from) / 2);
        if (offsetAt(clock, middle) == offsetBefore)
            before = middle;
        else
            from = middle;
    }
    return from;
}

} // namespace

QDateTime utcOfLocal(const SystemClock &clock, const QDateTime &local)
{
    const QDateTime asUtc(local.date(), local.time(), Qt::UTC);
    const qint64 offsetBefore = offsetAt(clock, asUtc.addSecs(-BeyondAnyOffset));
    const qint64 offsetAfter = offsetAt(clock, asUtc.addSecs(BeyondAnyOffset));
    // The candidate with the larger offset is the earlier instant.
    const QDateTime earlier = asUtc.addSecs(-qMax(offsetBefore, offsetAfter));
    const QDateTime later = asUtc.addSecs(-qMin(offsetBefore, offsetAfter));
    for (const QDateTime &instant : {earlier, later}) {
        if (clock.localAt(instant) == asUtc)
            return instant;
    }
    // In the gap: the clocks went forward between the two candidates.
    return firstInstantAfterChange(clock, earlier, later);
}

QDateTime highestLocalReading(const SystemClock &clock, const QDateTime &from, const QDateTime &to)
{
    const QDateTime atTo = clock.localAt(to);
    // Only a change back in the last day before to can have left a higher reading behind.
    const QDateTime start = qMax(from, to.addSecs(-OneDay));
    if (offsetAt(clock, start) <= offsetAt(clock, to))
        return atTo;
    const QDateTime beforeChange = firstInstantAfterChange(clock, start, to).addSecs(-1);
    return qMax(atTo, clock.localAt(beforeChange));
}
