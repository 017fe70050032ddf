// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmCheck.h"

#include "settings/Settings.h"

#include <algorithm>

std::optional<QDateTime> FirstDueSecond(const QString &dayMask, const QString &aTime,
                                        const SecondRange &span, const QLocale &locale)
{
    const AlarmKind kind = KindOfDayMask(dayMask);
    if (kind == AlarmKind::TodayOnly) {
        const std::optional<QDateTime> moment = ParseAlarmTime(aTime, locale);
        if (moment && span.contains(*moment))
            return moment;
        return std::nullopt;
    }

    const std::optional<QTime> timeOfDay = ParseAlarmTimeOfDay(aTime, locale);
    if (!timeOfDay)
        return std::nullopt;
    for (QDateTime second = span.first; second <= span.last; second = second.addSecs(1)) {
        if (second.time() != *timeOfDay)
            continue;
        if (kind == AlarmKind::EveryDay || DayMaskHasDay(dayMask, second.date()))
            return second;
    }
    return std::nullopt;
}

AlarmScan ScanAlarms(const QString &settingsFile, const std::optional<SecondRange> &span,
                     const QLocale &locale)
{
    AlarmScan scan;
    for (AlarmSlot slot = FirstAlarmSlot; slot <= LastAlarmSlot; ++slot) {
        const QString section = AlarmSection(slot);
        const QString dayMask = ReadSetting(settingsFile, section, QStringLiteral("ADays"));
        if (dayMask == UnknownValue)
            continue;
        scan.anyAlarmDefined = true;
        if (!span)
            continue;
        const QString aTime = ReadSetting(settingsFile, section, QStringLiteral("ATime"));
        if (const std::optional<QDateTime> due = FirstDueSecond(dayMask, aTime, *span, locale))
            scan.due.push_back({slot, *due});
    }
    std::stable_sort(scan.due.begin(), scan.due.end(), [](const DueAlarm &a, const DueAlarm &b) {
        return a.dueSecond < b.dueSecond;
    });
    return scan;
}
