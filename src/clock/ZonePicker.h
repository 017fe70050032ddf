// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockArithmetic.h"
#include "clock/PlaceZone.h"

class QComboBox;
class QLabel;

// The fifth clock: a list of standard time zones and the line above it showing the date
// and time in the zone picked there. The pick is never stored.
class ZonePicker
{
public:
    ZonePicker(const ClockState &state, QComboBox *combo, QLabel *line);

    // Fills the list, selects its first entry and shows that zone's line.
    void fillZoneList();
    // Shows the picked zone's date, time and weekday, daylight saving included for an entry
    // that names a place; with no readable pick, the zone read last goes on.
    void showZoneLine();

private:
    const ClockState &m_state;
    QComboBox *m_combo;
    QLabel *m_line;
    QString m_sign;
    qint64 m_offset = 0;
    QByteArray m_zoneId; // empty: the tag's fixed offset
    PlaceZone m_zone;
};
