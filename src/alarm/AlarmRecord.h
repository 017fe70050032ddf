// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// An alarm slot, 1 to 20; its settings section is "Alarm" and the number ("Alarm7").
using AlarmSlot = int;
constexpr AlarmSlot FirstAlarmSlot = 1;
constexpr AlarmSlot LastAlarmSlot = 20;

QString AlarmSection(AlarmSlot slot);

// The six values of an alarm section, in the order they are written.
struct AlarmRecord
{
    QString ATime;      // date and time, FormatAlarmTime()
    QString ADays;      // the DayMask
    QString AMessage;   // EncodeAlarmMessage(); "0" for none
    QString AWavFile;   // "0" silent, "1" the default sound, "1" + path a wave file
    QString AExeFile;   // "0" no program, "1" + command line
    QString ACloseInfo; // "1" shut the computer down, "0" not

    bool operator==(const AlarmRecord &) const = default;
};

// The DayMask: nine characters "0" or "1". Position 1 marks a today-only alarm, positions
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

AlarmKind KindOfDayMask(const QString &dayMask);
// Whether a selected-days mask holds "1" for the weekday of date (anything else does not ring).
bool DayMaskHasDay(const QString &dayMask, const QDate &date);
// "0", the seven days from Sunday to Saturday as "1" or "0", then "0".
QString SelectedDaysMask(const std::array<bool, 7> &sundayToSaturday);

// The settings file holds the text "unknown" for anything missing.
inline const QString UnknownValue = QStringLiteral("unknown");

// A slot is in use when its section holds the key "ADays"; its other keys do not count.
bool AlarmSlotInUse(const QString &settingsFile, AlarmSlot slot);
// The lowest slot not in use; none when all twenty are.
std::optional<AlarmSlot> FindFreeAlarmSlot(const QString &settingsFile);
// The six keys of a section; missing ones read "unknown".
AlarmRecord ReadAlarmRecord(const QString &settingsFile, const QString &section);
// Writes the six keys in their fixed order, one at a time.
void WriteAlarmRecord(const QString &settingsFile, const QString &section,
                      const AlarmRecord &record);

// ATime is written as "yyyy-MM-dd HH:mm:ss" whatever the locale, so its last eight
// characters are the time of day and a change of locale cannot break a stored alarm.
QString FormatAlarmTime(const QDateTime &dateTime);
// Reads ATime back. Besides the written form it accepts one-digit month, day and hour, and
// older values written in the locale's short date, a blank and the locale's time (with or
// without seconds); a date alone is midnight. The result is a naive reading carried as Qt::UTC.
std::optional<QDateTime> ParseAlarmTime(const QString &text,
                                        const QLocale &locale = QLocale::system());
// The time of day of ATime: that of the whole text when it reads, else its last eight
// characters read as a time.
std::optional<QTime> ParseAlarmTimeOfDay(const QString &text,
                                         const QLocale &locale = QLocale::system());

// A settings value holds one line: a line break is stored as the two characters "\n" and a
// backslash as "\\". An empty message is stored as "0".
QString EncodeAlarmMessage(const QString &message);
// The inverse; a backslash before any other character reads as itself, and "0" (or a
// missing value) is no message.
QString DecodeAlarmMessage(const QString &stored);

// The number at the start of a text, 0 when it starts with no digit ("1abc" gives 1).
int LeadingNumber(const QString &text);
