// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"
#include "clock/SecondSpan.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>

#include <optional>
#include <vector>

class SettingsSnapshot;

// When one alarm rings, read from its day mask and its time: a today-only alarm at its
// stored date and time; an every-day alarm at its time of day; a selected-days alarm at its
// time of day on a weekday whose mask position holds "1". A time that cannot be read is
// never due.
class AlarmTiming
{
public:
    AlarmTiming(const QString &dayMask, const QString &time,
                const QLocale &locale = QLocale::system());

    // The first second of the span at which the alarm is due, if any.
    std::optional<QDateTime> firstDueSecond(const SecondRange &span) const;
    // The first second at or after from at which the alarm is due; none when it never
    // rings again (a today-only alarm that has passed, a mask without days, a bad time).
    std::optional<QDateTime> nextDueSecond(const QDateTime &from) const;
    // The last second of the span at which the alarm is due, if any.
    std::optional<QDateTime> lastDueSecond(const SecondRange &span) const;

private:
    // Whether an alarm with a time of day rings on date.
    bool ringsOn(const QDate &date) const;

    AlarmKind m_kind;
    QString m_dayMask;
    std::optional<QDateTime> m_moment; // today-only alarms
    std::optional<QTime> m_timeOfDay;  // the others
};

struct DueAlarm
{
    AlarmSlot slot = 0;
    QDateTime dueSecond;

    bool operator==(const DueAlarm &) const = default;
};

// The stored alarms' timings, read again only when the settings text has changed: reading
// times is the costly part of the once-a-second check, and the file rarely changes.
class AlarmSchedule
{
public:
    explicit AlarmSchedule(const QLocale &locale = QLocale::system());

    // The alarms of the settings that are due in the span, at their time or at the end of
    // their snooze: earliest due second first, alarms due in the same second in slot order.
    // One unreadable alarm affects no other.
    std::vector<DueAlarm> dueAlarms(const SettingsSnapshot &settings, const SecondRange &span);
    // The same for a span that was skipped, not checked: each alarm due in it once, at its
    // last due second.
    std::vector<DueAlarm> lastDueAlarms(const SettingsSnapshot &settings, const SecondRange &span);
    // Only the snoozes that end in the span, as dueAlarms() gives them.
    std::vector<DueAlarm> dueSnoozes(const SettingsSnapshot &settings, const SecondRange &span);

private:
    struct Entry
    {
        AlarmSlot slot;
        AlarmTiming timing;
        std::optional<QDateTime> snoozedUntil;
    };
    // Null for none: snoozes only.
    using DueSecondIn = std::optional<QDateTime> (AlarmTiming::*)(const SecondRange &span) const;

    std::vector<DueAlarm> collect(const SettingsSnapshot &settings, const SecondRange &span,
                                  DueSecondIn dueSecondIn);

    QLocale m_locale;
    std::optional<QByteArray> m_readFrom; // the settings text the entries were read from
    std::vector<Entry> m_entries;
};

// The alarms rung lately, each with the second it rang for, so that a second the clock
// passes again after being set back does not ring an alarm twice. Remembers about a day.
class RungAlarms
{
public:
    // Drops from due the alarms already rung for their due second, and remembers the rest.
    void takeNew(std::vector<DueAlarm> &due, const QDateTime &localNow);

private:
    std::vector<DueAlarm> m_rung;
};
