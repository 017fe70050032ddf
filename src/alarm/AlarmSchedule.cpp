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
        if (second >= from && ringsOn(date))
            return second;
    }
    return std::nullopt;
}

std::optional<QDateTime> AlarmTiming::lastDueSecond(const SecondRange &span) const
{
    if (m_kind == AlarmKind::TodayOnly) {
        if (m_moment && span.contains(*m_moment))
            return m_moment;
        return std::nullopt;
    }
    if (!m_timeOfDay)
        return std::nullopt;
    // Backwards from the span's last day, as nextDueSecond() goes forwards.
    for (int day = 0; day <= 7; ++day) {
        const QDate date = span.last.date().addDays(-day);
        const QDateTime second(date, *m_timeOfDay, Qt::UTC);
        if (second < span.first)
            return std::nullopt;
        if (second <= span.last && ringsOn(date))
            return second;
    }
    return std::nullopt;
}

bool AlarmTiming::ringsOn(const QDate &date) const
{
    return m_kind == AlarmKind::EveryDay || dayMaskHasDay(m_dayMask, date);
}

AlarmSchedule::AlarmSchedule(const QLocale &locale) : m_locale(locale)
{}

std::vector<DueAlarm> AlarmSchedule::dueAlarms(const SettingsSnapshot &settings,
                                               const SecondRange &span)
{
    return collect(settings, span, &AlarmTiming::firstDueSecond);
}

std::vector<DueAlarm> AlarmSchedule::lastDueAlarms(const SettingsSnapshot &settings,
                                                   const SecondRange &span)
{
    return collect(settings, span, &AlarmTiming::lastDueSecond);
}

std::vector<DueAlarm> AlarmSchedule::dueSnoozes(const SettingsSnapshot &settings,
                                                const SecondRange &span)
{
    return collect(settings, span, nullptr);
}

std::vector<DueAlarm> AlarmSchedule::collect(const SettingsSnapshot &settings,
                                             const SecondRange &span, DueSecondIn dueSecondIn)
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
        std::optional<QDateTime> second;
        if (dueSecondIn)
            second = (entry.timing.*dueSecondIn)(span);
        // A snooze inside the span is a due second of its alarm too: the first or the last
        // of the two, as asked.
        if (const std::optional<QDateTime> &snooze = entry.snoozedUntil;
            snooze && span.contains(*snooze)) {
            const bool latest = dueSecondIn == &AlarmTiming::lastDueSecond;
            if (!second || (latest ? *snooze > *second : *snooze < *second))
                second = snooze;
        }
        if (second)
            due.push_back({entry.slot, *second});
    }
    std::stable_sort(due.begin(), due.end(), [](const DueAlarm &a, const DueAlarm &b) {
        return a.dueSecond < b.dueSecond;
    });
    return due;
}

void RungAlarms::takeNew(std::vector<DueAlarm> &due, const QDateTime &localNow)
{
    // A day either way of now: enough for any step of the clock the check starts afresh on.
    constexpr qint64 Remembered = 24 * 60 * 60;
    std::erase_if(m_rung, [&](const DueAlarm &rung) {
        return qAbs(rung.dueSecond.secsTo(localNow)) > Remembered;
    });
    std::erase_if(due, [this](const DueAlarm &alarm) {
        return std::ranges::find(m_rung, alarm) != m_rung.end();
    });
    m_rung.insert(m_rung.end(), due.begin(), due.end());
}
