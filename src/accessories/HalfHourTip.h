// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/SecondSpan.h"

#include <QDateTime>
#include <QTime>

// True for the seconds hh:00:00 and hh:30:00, when the time tip is due.
bool isTipSecond(const QTime &time);

// Decides, once a tick, whether the half-hour time tip is due. The decision rests on the
// time of day itself, not on its text, so a time format that ends in an AM/PM marker shows
// the tip as well. A tick that comes a few seconds late still catches the full or half hour
// it stepped over, and each full or half hour answers yes at most once.
class HalfHourTip
{
public:
    // Feed it the local reading of every tick; true when the seconds since the previous
    // tick hold a full or half hour not yet answered.
    bool isDue(const QDateTime &localNow);

private:
    SecondSpan m_span;
    QDateTime m_lastShown; // the full or half hour answered last
};
