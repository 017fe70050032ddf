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
class SecondSpan
{
public:
    static constexpr qint64 MaxCatchUp = 5 * 60;

    std::optional<SecondRange> next(const QDateTime &localNow);
    // The seconds the last call of next() jumped over without checking them, if any.
    const std::optional<SecondRange> &skipped() const { return m_skipped; }

    // Forgets the last second checked; the next reading is treated as the first.
    void reset() { m_lastChecked = QDateTime(); }

private:
    QDateTime m_lastChecked;
    std::optional<SecondRange> m_skipped;
};
