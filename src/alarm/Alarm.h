// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// An alarm slot, 1 to 20; AlarmStore keeps each alarm in a settings section of its own.
using AlarmSlot = int;
constexpr AlarmSlot FirstAlarmSlot = 1;
constexpr AlarmSlot LastAlarmSlot = 20;

// One alarm as the program works with it; AlarmStore reads and writes it.
struct Alarm
{
    // When it rings: the date and time (formatAlarmTime()), of which every-day and
    // selected-days alarms use only the time of day, and the day mask (below). Both are
    // kept as stored, so that the schedule reads them the same way whoever hands them on.
    QString time;
    QString days;

    QString message; // the text of the notice; empty for none

    bool playsSound = false;
    QString soundFile; // empty for the default sound

    bool runsProgram = false;
    QString commandLine; // split like a shell would, then started without one

    bool shutsDown = false; // shuts the computer down after a countdown

    // Plays the sound again and again while the notice is open, up to the ring limit;
    // alarms stored without the setting play it once.
    bool repeatsSound = false;
    // While the alarm is snoozed: when it rings again (a naive local reading, as time).
    std::optional<QDateTime> snoozedUntil;

    bool operator==(const Alarm &) const = default;
};

// The day mask: nine characters "0" or "1". Position 1 marks a today-only alarm, positions
// 2 to 8 are Sunday to Saturday, position 9 is always "0". The whole string decides the
// kind: exactly TodayOnlyMask, exactly EveryDayMask, or selected days.
inline const QString TodayOnlyMask = QStringLiteral("100000000");
inline const QString EveryDayMask = QStringLiteral("011111111");

enum class AlarmKind
{
    TodayOnly,
    EveryDay,
    SelectedDays
};

AlarmKind kindOfDayMask(const QString &dayMask);
// Whether a selected-days mask holds "1" for the weekday of date (anything else does not ring).
bool dayMaskHasDay(const QString &dayMask, const QDate &date);
// "0", the seven days from Sunday to Saturday as "1" or "0", then "0".
QString selectedDaysMask(const std::array<bool, 7> &sundayToSaturday);

// An alarm's time is written as "yyyy-MM-dd HH:mm:ss" whatever the locale, so its last
// eight characters are the time of day and a change of locale cannot break a stored alarm.
QString formatAlarmTime(const QDateTime &dateTime);
// Reads an alarm's time back. Besides the written form it accepts one-digit month, day and
// hour, and older values written in the locale's short date, a blank and the locale's time
// (with or without seconds); a date alone is midnight. The result is a naive reading
// carried as Qt::UTC.
std::optional<QDateTime> parseAlarmTime(const QString &text,
                                        const QLocale &locale = QLocale::system());
// The time of day of an alarm's time: that of the whole text when it reads, else its last
// eight characters read as a time.
std::optional<QTime> parseAlarmTimeOfDay(const QString &text,
                                         const QLocale &locale = QLocale::system());

// A settings value holds one line: a line break is stored as the two characters "\n" and a
// backslash as "\\". An empty message is stored as "0".
QString encodeAlarmMessage(const QString &message);
// The inverse; a backslash before any other character reads as itself, and "0" is no message.
QString decodeAlarmMessage(const QString &stored);

// The number at the start of a text, 0 when it starts with no digit ("1abc" gives 1).
int leadingNumber(const QString &text);
