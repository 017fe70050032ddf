// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockArithmetic.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The built-in cities and zones that a world clock can be set to. Each world clock has its
// own list; the four lists are one catalogue that differs at two positions.

inline constexpr int CityCount = 127;

struct CityEntry
{
    QString key;  // the world clock stored when the city is chosen, e.g. "+01:00Paris"
    QString text; // the name shown in the list, without sign and offset
};

// The list of world clock `clock` (1 to 4) in catalogue order: by offset from "-12:00" to
// "+12:00", a fixed order within one offset. Positions count from 1. Empty for any other
// clock number.
QList<CityEntry> cityList(int clock);

// Whether a stored world clock is the clock `key` ("+01:00Bern "). Blanks at the end of
// either are no part of the comparison: the settings file gives its values back without them.
bool isSameWorldClock(QStringView stored, QStringView key);
bool isSameWorldClock(QStringView stored, QLatin1StringView key);

// The zone of the system's time-zone database ("Europe/Paris") of the place a stored world
// clock names, when the stored text, sign, offset and name together, is a key of any list
// (as isSameWorldClock() compares). Empty for any other text and for the keys whose name means
// a fixed offset ("+00:00Greenwich Mean Time ", "-02:00Mid-Atlantic").
QByteArray catalogueZone(QStringView stored);
