// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmRecord.h"
#include "clock/SecondSpan.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The first second of the span at which an alarm with this DayMask and ATime is due, if any:
// a today-only alarm at its stored date and time; an every-day alarm at its time of day; a
// selected-days alarm at its time of day on a weekday whose mask position holds "1". An
// ATime that cannot be read is never due.
std::optional<QDateTime> FirstDueSecond(const QString &dayMask, const QString &aTime,
                                        const SecondRange &span,
                                        const QLocale &locale = QLocale::system());

struct DueAlarm
{
    AlarmSlot slot = 0;
    QDateTime dueSecond;
};

struct AlarmScan
{
    bool anyAlarmDefined = false;
    // Earliest due second first; alarms due in the same second in slot order.
    std::vector<DueAlarm> due;
};

// Reads every slot of the settings file: whether any alarm is stored and, when a span is
// given, which alarms are due in it. One unreadable record affects no other.
AlarmScan ScanAlarms(const QString &settingsFile, const std::optional<SecondRange> &span,
                     const QLocale &locale = QLocale::system());
