// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// skipped by a late or held-up tick is still checked and no second is checked twice.
// Feed it the current local reading on every check:
// - the first reading, or one more than MaxCatchUp seconds after the last second checked
//   (a suspended machine, a clock set forward), gives that second alone;
// - a later reading within MaxCatchUp gives every second since the last one checked;
// - the same second again, or a reading up to MaxCatchUp seconds back (a time correction),
//   gives none, until the clock passes the last second checked;
// - a step back of more than MaxCatchUp seconds starts afresh with that second alone.
class SecondSpan
{
public:
    static constexpr qint64 MaxCatchUp = 5 * 60;

    std::optional<SecondRange> next(const QDateTime &localNow);

    // Forgets the last second checked; the next reading is treated as the first.
    void reset() { m_lastChecked = QDateTime(); }

private:
    QDateTime m_lastChecked;
};
