// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

// The offset from UTC of a place, daylight saving included, from the system's time-zone
// database. The zone is looked up again only when its id changes, and its offset only when
// the instant leaves the span between two of the zone's transitions, so one reading a
// second costs a comparison.
class PlaceZone
{
public:
    // Seconds east of UTC in zone `id` ("Europe/Paris") at `utc`, a UTC reading held as a
    // Qt::UTC date-time. None for an empty id or a zone the database does not hold.
    std::optional<qint64> offsetAt(const QByteArray &id, const QDateTime &utc);

private:
    QByteArray m_id;
    QTimeZone m_zone;
    // m_offset holds for UTC seconds since the epoch in [m_from, m_until); empty at first.
    qint64 m_from = 0;
    qint64 m_until = 0;
    qint64 m_offset = 0;
};

// A zone id held in static data ("Europe/Paris"), as a QByteArray that does not copy it.
inline QByteArray staticZoneId(const char *id)
{
    return QByteArray::fromRawData(id, qsizetype(qstrlen(id)));
}
