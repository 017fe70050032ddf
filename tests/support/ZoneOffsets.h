// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QTimeZone>

// The offsets, in minutes east of UTC, that zone `id` of the system's time-zone database
// shows at noon UTC on the first of each month of `year`; empty when the database lacks it.
inline QSet<int> offsetsInYear(const QByteArray &id, int year)
{
    const QTimeZone zone(id);
    QSet<int> offsets;
    if (!zone.isValid())
        return offsets;
    for (int month = 1; month <= 12; ++month) {
        const QDateTime noon(QDate(year, month, 1), QTime(12, 0), Qt::UTC);
        offsets.insert(zone.offsetFromUtc(noon) / 60);
    }
    return offsets;
}
