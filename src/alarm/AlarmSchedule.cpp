// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmSchedule.h"

#include "alarm/AlarmStore.h"
#include "settings/SettingsSnapshot.h"

#include <algorithm>

std::optional<QDateTime> firstDueSecond(const QString &dayMask, const QString &time,
                                        const SecondRange &span, const QLocale &locale)
{
    const AlarmKind kind = kindOfDayMask(dayMask);
    if (kind == AlarmKind::TodayOnly) {
        const std::optional<QDateTime> moment = parseAlarmTime(time, locale);
        if (moment && span.contains(*moment))
            return moment;
        return std::nullopt;
    }

    const std::optional<QTime> timeOfDay = parseAlarmTimeOfDay(time, locale);
    if (!timeOfDay)
        return std::nullopt;
    for (QDateTime second = span.first; second <= span.last; second = second.addSecs(1)) {
        if (second.time() != *timeOfDay)
            continue;
        if (kind == AlarmKind::EveryDay || dayMaskHasDay(dayMask, second.date()))
            return second;
    }
    return std::nullopt;
}

std::vector<DueAlarm> dueAlarms(const SettingsSnapshot &settings, const SecondRange &span,
                                const QLocale &locale)
{
    std::vector<DueAlarm> due;
    for (const AlarmSlot slot : AlarmStore::slotsInUse(settings)) {
        const std::optional<Alarm> alarm = AlarmStore::alarmIn(settings, slot);
        if (!alarm)
            continue;
        if (const std::optional<QDateTime> second =
                firstDueSecond(alarm->days, alarm->time, span, locale))
            due.push_back({slot, *second});
    }
    std::stable_sort(due.begin(), due.end(), [](const DueAlarm &a, const DueAlarm &b) {
        return a.dueSecond < b.dueSecond;
    });
    return due;
}
