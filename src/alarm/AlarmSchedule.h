// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"
#include "clock/SecondSpan.h"

#include <QDateTime>
#include <QLocale>

#include <optional>
#include <vector>

class SettingsSnapshot;

// The first second of the span at which an alarm with this day mask and time is due, if
// any: a today-only alarm at its stored date and time; an every-day alarm at its time of
// day; a selected-days alarm at its time of day on a weekday whose mask position holds "1".
// A time that cannot be read is never due.
std::optional<QDateTime> firstDueSecond(const QString &dayMask, const QString &time,
                                        const SecondRange &span,
                                        const QLocale &locale = QLocale::system());

struct DueAlarm
{
    AlarmSlot slot = 0;
    QDateTime dueSecond;
};

// The alarms of the settings that are due in the span: earliest due second first, alarms
// due in the same second in slot order. One unreadable alarm affects no other.
std::vector<DueAlarm> dueAlarms(const SettingsSnapshot &settings, const SecondRange &span,
                                const QLocale &locale = QLocale::system());
