// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockArithmetic.h"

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
