// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/SecondSpan.h"

namespace {

// Whole seconds only: a reading's milliseconds must not make one second look like two.
QDateTime wholeSecond(const QDateTime &reading)
{
    return reading.isValid() ? reading.addMSecs(-reading.time().msec()) : QDateTime();
}

} // namespace

std::optional<SecondRange> SecondSpan::next(const QDateTime &localNow)
{
    return next(ClockReadings{QDateTime(), localNow});
}

std::optional<SecondRange> SecondSpan::next(const ClockReadings &now)
{
    m_skipped.reset();
    m_repeated.reset();
    if (!now.local.isValid())
        return std::nullopt;
    const QDateTime local = wholeSecond(now.local);
    const QDateTime utc = wholeSecond(now.utc);
    const QDateTime lastLocal = std::exchange(m_lastLocal, local);
    const QDateTime lastUtc = std::exchange(m_lastUtc, utc);

    if (m_lastChecked.isValid() && lastUtc.isValid() && utc.isValid()) {
        const qint64 utcStep = lastUtc.secsTo(utc);
        const qint64 ahead = m_lastChecked.secsTo(local);
        // Time went on as usual, so only the zone's rules can have moved the local clock
        // further than that.
        if (utcStep >= 0 && utcStep <= MaxCatchUp && ahead > 0 &&
            ahead <= MaxCatchUp + MaxZoneStep) {
            const QDateTime first = m_lastChecked.addSecs(1);
            m_lastChecked = local;
            return SecondRange{first, local};
        }
        if (utcStep >= 0 && utcStep <= MaxCatchUp && ahead <= 0 && ahead >= -MaxZoneStep) {
            // Back by the zone's rules: these seconds were checked before the change.
            const qint64 passed = lastLocal.secsTo(local);
            if (passed > 0)
                m_repeated =
                    SecondRange{passed <= MaxCatchUp ? lastLocal.addSecs(1) : local, local};
            else if (passed < 0)
                m_repeated = SecondRange{local, local};
            return std::nullopt;
        }
    }
    return nextLocal(local);
}

std::optional<SecondRange> SecondSpan::nextLocal(const QDateTime &now)
{
    if (m_lastChecked.isValid()) {
        const qint64 ahead = m_lastChecked.secsTo(now);
        if (ahead == 0)
            return std::nullopt;
        if (ahead > 0) {
            const QDateTime first = m_lastChecked.addSecs(1);
            m_lastChecked = now;
            if (ahead <= MaxCatchUp)
                return SecondRange{first, now};
            m_skipped = SecondRange{first, now.addSecs(-1)};
        }
    }
    m_lastChecked = now;
    return SecondRange{now, now};
}
