// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

// clock_gettime with gmtime_r and localtime_r; honours TZ.
class LinuxSystemClock final : public SystemClock
{
public:
    ClockReadings read() const override;
    int msecsToNextSecond() const override;
    QDateTime localAt(const QDateTime &utc) const override;
};
