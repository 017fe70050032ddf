// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/SecondSpan.h"

std::optional<SecondRange> SecondSpan::next(const QDateTime &localNow)
{
    m_skipped.reset();
    if (!localNow.isValid())
        return std::nullopt;

    // Whole seconds only: a reading's milliseconds must not make one second look like two.
    const QDateTime now = localNow.addMSecs(-localNow.time().msec());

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
