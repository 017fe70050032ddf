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
    if (m_kind == AlarmKind::TodayOnly) {
        if (m_moment && span.contains(*m_moment))
            return m_moment;
        return std::nullopt;
    }
    if (!m_timeOfDay)
        return std::nullopt;
    for (QDateTime second = span.first; second <= span.last; second = second.addSecs(1)) {
        if (second.time() != *m_timeOfDay)
            continue;
        if (m_kind == AlarmKind::EveryDay || dayMaskHasDay(m_dayMask, second.date()))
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
                m_entries.push_back({slot, AlarmTiming(alarm->days, alarm->time, m_locale)});
        }
        m_readFrom = settings.text();
    }

    std::vector<DueAlarm> due;
    for (const Entry &entry : m_entries) {
        if (const std::optional<QDateTime> second = entry.timing.firstDueSecond(span))
            due.push_back({entry.slot, *second});
    }
    std::stable_sort(due.begin(), due.end(), [](const DueAlarm &a, const DueAlarm &b) {
        return a.dueSecond < b.dueSecond;
    });
    return due;
}
