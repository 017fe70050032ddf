// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TimeSetter.h"

// systemd-timedated on the system bus: its NTP, CanNTP and NTPSynchronized properties, and
// SetTime(usec_utc, relative = true, interactive = true). A relative step stays right however
// long the desktop takes to ask for authorisation.
class TimedatedTimeSetter final : public TimeSetter
{
public:
    void readSyncState(std::function<void(const ClockSyncState &)> done) override;
    void shiftClock(qint64 microseconds, std::function<void(const TimeSetResult &)> done) override;
};

// The outcome for the D-Bus error name and message that a SetTime call was answered with.
TimeSetResult timeSetResultFromDBusError(const QString &name, const QString &message);
