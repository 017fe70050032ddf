// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/PlaceZone.h"

#include <limits>

std::optional<qint64> PlaceZone::offsetAt(const QByteArray &id, const QDateTime &utc)
{
    // A new id drops the cached span, since m_from == m_until makes the range test below fail for
    // every second.
    if (id != m_id) {
        m_id = id;
        m_zone = id.isEmpty() ? QTimeZone() : QTimeZone(id);
        m_from = m_until = 0;
    }
    if (!m_zone.isValid())
        return std::nullopt;

    const qint64 second = utc.toSecsSinceEpoch();
    if (second >= m_from && second < m_until)
        return m_offset;

    // The span runs from the last transition at or before this second to the next one.
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(second, Qt::UTC);
    // previousTransition() looks strictly before its argument, so one second later lets a
    // transition at this very second start the span.
    const QTimeZone::OffsetData before = m_zone.previousTransition(instant.addSecs(1));
    const QTimeZone::OffsetData after = m_zone.nextTransition(instant);
    m_offset = m_zone.offsetFromUtc(instant);
    // With no transition on a side, the span is open to that end.
    m_from = before.atUtc.isValid() ? before.atUtc.toSecsSinceEpoch()
                                    : std::numeric_limits<qint64>::min();
    m_until =
        after.atUtc.isValid() ? after.atUtc.toSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    return m_offset;
}
