// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

#include <QDateTime>

#include <optional>

// A run of whole seconds of the local clock, first to last, both included.
struct SecondRange
{
    QDateTime first;
    QDateTime last;

    bool contains(const QDateTime &second) const { return first <= second && second <= last; }
};

// Decides which local seconds a once-a-second check has to look at, so that a second
// skipped by a late or held-up tick is still checked and no second is checked twice in a row.
// Feed it the current local reading on every check:
// - the first reading gives that second alone;
// - a later reading within MaxCatchUp gives every second since the last one checked;
// - a reading more than MaxCatchUp seconds after the last second checked (a suspended
//   machine, a clock set forward) gives that second alone, and skipped() the seconds
//   jumped over;
// - the same second again gives none;
// - a reading before the last second checked (the clock set back) starts afresh with that
//   second alone, so that seconds the clock passes again are looked at again.
//
// Fed both readings, it tells the zone's daylight-saving changes from a moved clock: when
// the UTC reading went on by no more than MaxCatchUp but the local one moved by up to
// MaxZoneStep more, the zone's offset changed. Going forward, the seconds passed over (which
// the local clock never shows) are checked with this reading; going back, no second is
// checked until the local clock passes the last one checked, and repeated() gives the
// seconds it passes again meanwhile. A larger move of the local clock is taken as the
// clock or the zone set by hand, as above.
class SecondSpan
{
public:
    static constexpr qint64 MaxCatchUp = 5 * 60;
    // Longer than any daylight-saving change.
    static constexpr qint64 MaxZoneStep = 3 * 60 * 60;

    std::optional<SecondRange> next(const QDateTime &localNow);
    std::optional<SecondRange> next(const ClockReadings &now);
    // The seconds the last call of next() jumped over without checking them, if any.
    const std::optional<SecondRange> &skipped() const { return m_skipped; }
    // The seconds the last call of next() passed again after the clocks went back, if any;
    // they are not checked.
    const std::optional<SecondRange> &repeated() const { return m_repeated; }

    // Forgets the last second checked; the next reading is treated as the first.
    void reset() { m_lastChecked = QDateTime(); }

private:
    std::optional<SecondRange> nextLocal(const QDateTime &now);

    QDateTime m_lastChecked; // the highest local second checked
    QDateTime m_lastLocal;   // the local reading last fed in, to the second
    QDateTime m_lastUtc;     // its UTC reading; none when only local readings are fed in
    std::optional<SecondRange> m_skipped;
    std::optional<SecondRange> m_repeated;
};
