// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

class PlaceZone;
class SystemClock;

// The clock values the main window keeps for the whole run. Amounts are whole seconds;
// date-times are naive calendar readings (see ClockReadings).
struct ClockState
{
    ClockReadings readings;   // the two readings behind utcMinusLocal
    qint64 utcMinusLocal = 0; // UTC reading minus local reading
};

inline constexpr int WorldClockCount = 4;
inline constexpr int ClockCityLength = 12;

// One world clock, as stored in the settings file: a sign, the offset as hh:mm and the city,
// "+01:00Paris".
struct WorldClock
{
    QString text;                 // the stored text as it stands, "+01:00Paris"
    QString city;                 // the panel's caption: at most ClockCityLength characters
    QString sign;                 // "+" east of UTC, "-" west; any other shows no time
    std::optional<qint64> offset; // seconds; none when the stored hh:mm cannot be read
    bool builtIn = false;         // shown because nothing is stored for the clock
    // The place's zone in the system's time-zone database ("Europe/Paris"), whose offset
    // replaces the stored one; empty for a clock that keeps its stored offset.
    QByteArray zone;

    bool operator==(const WorldClock &) const = default;
};

using WorldClocks = std::array<WorldClock, WorldClockCount>;

// Splits a stored world clock: the sign is its first character, the offset the five after
// it, the city what follows, cut to ClockCityLength characters. Any text gives a clock;
// missing parts are empty. The zone is left empty: which names are places is the city
// catalogue's knowledge (WorldClockStore fills it in).
WorldClock parseWorldClock(QStringView text);

// "hh:mm" from 00:00 to 23:59 as seconds; nothing for any other text.
std::optional<qint64> readClockOffset(QStringView text);

// Reads both clocks and sets utcMinusLocal.
void refreshUtcOffset(ClockState &state, const SystemClock &clock);

// The local reading moved to UTC and then by the offset, east for "+", west for "-";
// nothing for any other sign.
std::optional<QDateTime> remoteNow(const ClockState &state, QStringView sign, qint64 offset);

// The time of a clock that names a place: the UTC reading moved by the zone's offset at that
// instant (see PlaceZone); with no zone, or one the database lacks, remoteNow() with the
// sign and the given fixed offset.
std::optional<QDateTime> placeNow(const ClockState &state, PlaceZone &zone,
                                  const QByteArray &zoneId, QStringView sign, qint64 offset);

// The display formats, in the given locale.
QString formatShortDate(const QDateTime &time, const QLocale &locale = QLocale()); // "ddddd"
QString formatLongTime(const QTime &time, const QLocale &locale = QLocale());      // "ttttt"
QString formatWeekday(const QDate &date, const QLocale &locale = QLocale());       // "dddd"
// The local line: date, time and weekday with three blanks between them.
QString formatLocalLine(const QDateTime &time, const QLocale &locale = QLocale());
// The local line of the given texts.
QString joinLocalLine(const QString &date, const QString &time, const QString &weekday);

// The locale's time format with hours, minutes and seconds and its AM/PM marker, without
// a zone name.
QString longTimeFormatWithoutZone(const QLocale &locale);
