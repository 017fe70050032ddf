// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmSchedule.h"

#include "alarm/AlarmStore.h"
#include "settings/SettingsSnapshot.h"

#include <algorithm>

AlarmTiming::AlarmTiming(const QString &dayMask, const QString &time, const QLocale &locale)
    : m_kind(kindOfDayMask(dayMask)), m_dayMask(dayMask)
{
    if (m_kind == AlarmKind::TodayOnly)
        m_moment = parseAlarmTime(time, locale);
    else
        m_timeOfDay = parseAlarmTimeOfDay(time, locale);
}

std::optional<QDateTime> AlarmTiming::firstDueSecond(const SecondRange &span) const
{
    const std::optional<QDateTime> next = nextDueSecond(span.first);
    if (next && *next <= span.last)
        return next;
    return std::nullopt;
}

std::optional<QDateTime> AlarmTiming::nextDueSecond(const QDateTime &from) const
{
    if (m_kind == AlarmKind::TodayOnly) {
        if (m_moment && *m_moment >= from)
            return m_moment;
        return std::nullopt;
    }
    if (!m_timeOfDay)
        return std::nullopt;
    // A week and a day covers every weekday, whether from is before or after the time.
    for (int day = 0; day <= 7; ++day) {
        const QDate date = from.date().addDays(day);
        const QDateTime second(date, *m_timeOfDay, Qt::UTC);
        if (second < from)
            continue;
        if (m_kind == AlarmKind::EveryDay || dayMaskHasDay(m_dayMask, date))
            return second;
    }
    return std::nullopt;
}

AlarmSchedule::AlarmSchedule(const QLocale &locale) : m_locale(locale)
{}

std::vector<DueAlarm> AlarmSchedule::dueAlarms(const SettingsSnapshot &settings,
                                               const SecondRange &span)
{
    if (m_readFrom != settings.text()) {
        m_entries.clear();
        for (const AlarmSlot slot : AlarmStore::slotsInUse(settings)) {
            if (const std::optional<Alarm> alarm = AlarmStore::alarmIn(settings, slot))
                m_entries.push_back(
                    {slot, AlarmTiming(alarm->days, alarm->time, m_locale), alarm->snoozedUntil});
        }
        m_readFrom = settings.text();
    }

    std::vector<DueAlarm> due;
    for (const Entry &entry : m_entries) {
        std::optional<QDateTime> second = entry.timing.firstDueSecond(span);
        const std::optional<QDateTime> &snooze = entry.snoozedUntil;
        if (snooze && *snooze >= span.first && *snooze <= span.last &&
            (!second || *snooze < *second))
            second = snooze;
        if (second)
            due.push_back({entry.slot, *second});
    }
    std::stable_sort(due.begin(), due.end(), [](const DueAlarm &a, const DueAlarm &b) {
        return a.dueSecond < b.dueSecond;
    });
    return due;
}
