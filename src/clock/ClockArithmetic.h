// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

class SystemClock;

// The clock values the main window keeps for the whole run. Amounts are whole seconds;
// date-times are naive calendar readings (see ClockReadings).
struct ClockState
{
    ClockReadings readings;   // the two readings behind UtcMinusLocal
    qint64 UtcMinusLocal = 0; // UTC reading minus local reading
    QString ClockSign;        // sign of the ClockSpec split last
    qint64 ClockOffset = 0;   // offset of the ClockSpec split last; 0 until one was read
    QString ClockCity;        // city of the ClockSpec split last, at most 12 characters
};

// A built-in world clock, shown while its settings key is missing.
struct DefaultClock
{
    const char *city;
    qint64 offset; // seconds east of UTC
};

inline constexpr std::array<DefaultClock, 4> DefaultClocks{{
    {"London", 0},
    {"Paris", 1 * 3600},
    {"Tokyo", 9 * 3600},
    {"New York", -5 * 3600},
}};

inline constexpr int ClockCityLength = 12;

// Reads both clocks and sets UtcMinusLocal.
void RefreshUtcOffset(ClockState &state, const SystemClock &clock);

// Splits a ClockSpec ("+01:00Paris") into ClockCity, ClockSign and ClockOffset. An offset
// that is not hh:mm from 00:00 to 23:59 leaves ClockOffset as it was.
void SplitClockSpec(ClockState &state, const QString &clockSpec);

// "hh:mm" from 00:00 to 23:59 as seconds; nothing for any other text.
std::optional<qint64> ReadClockOffset(QStringView text);

// The local reading moved to UTC and then by the offset, east for "+", west for "-";
// nothing for any other sign.
std::optional<QDateTime> RemoteNow(const ClockState &state, QStringView sign, qint64 offset);

// The display formats, in the given locale.
QString FormatShortDate(const QDateTime &time, const QLocale &locale = QLocale()); // "ddddd"
QString FormatLongTime(const QTime &time, const QLocale &locale = QLocale());      // "ttttt"
QString FormatWeekday(const QDate &date, const QLocale &locale = QLocale());       // "dddd"
// LocalLineFormat: date, time and weekday with three blanks between them.
QString FormatLocalLine(const QDateTime &time, const QLocale &locale = QLocale());

// The locale's time format with hours, minutes and seconds and its AM/PM marker, without
// a zone name.
QString LongTimeFormatWithoutZone(const QLocale &locale);
