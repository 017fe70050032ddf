// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockArithmetic.h"

#include "clock/PlaceZone.h"

namespace {

// "+01:00Paris": the sign, then hh:mm, then the city.
constexpr int OffsetStart = 1;
constexpr int OffsetLength = 5;
constexpr int CityStart = OffsetStart + OffsetLength;

} // namespace

WorldClock parseWorldClock(QStringView text)
{
    WorldClock clock;
    clock.text = text.toString();
    // Each part is cut by position alone, so "+01:00Paris" gives sign "+", offset text "01:00"
    // (3600 seconds) and city "Paris"; a text too short for a part leaves that part empty, and an
    // unreadable hh:mm leaves offset empty.
    clock.city = text.mid(CityStart, ClockCityLength).toString();
    clock.sign = text.left(OffsetStart).toString();
    clock.offset = readClockOffset(text.mid(OffsetStart, OffsetLength));
    return clock;
}

std::optional<qint64> readClockOffset(QStringView text)
{
    // The length is checked first so that text[2] and the digit indexes below stay in range.
    if (text.size() != 5 || text[2] != u':')
        return std::nullopt;
    // Every digit is checked because toInt() alone would also accept a sign or blanks.
    for (const int i : {0, 1, 3, 4}) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    const int hours = text.left(2).toInt();
    const int minutes = text.mid(3, 2).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    // For example, "05:30" gives 5 * 3600 + 30 * 60 = 19800.
    return hours * 3600 + minutes * 60;
}

void refreshUtcOffset(ClockState &state, const SystemClock &clock)
{
    state.readings = clock.read();
    // Local 14:00 with UTC 13:00 gives -3600.
    state.utcMinusLocal = state.readings.local.secsTo(state.readings.utc);
}

std::optional<QDateTime> remoteNow(const ClockState &state, QStringView sign, qint64 offset)
{
    // Adding the stored difference to the local reading recovers the UTC reading as a naive
    // date-time.
    const QDateTime utc = state.readings.local.addSecs(state.utcMinusLocal);
    if (sign == u"+")
        return utc.addSecs(offset);
    if (sign == u"-")
        return utc.addSecs(-offset);
    return std::nullopt;
}

std::optional<QDateTime> placeNow(const ClockState &state, PlaceZone &zone,
                                  const QByteArray &zoneId, QStringView sign, qint64 offset)
{
    // A zone the database holds wins over the stored sign and offset, and it moves the UTC reading
    // itself.
    if (const std::optional<qint64> east = zone.offsetAt(zoneId, state.readings.utc))
        return state.readings.utc.addSecs(*east);
    return remoteNow(state, sign, offset);
}

QString longTimeFormatWithoutZone(const QLocale &locale)
{
    // Drop the zone field ("t") and the blanks around it, keeping quoted literals whole.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // A doubled quote toggles twice, so it leaves the quoted state unchanged, and both quotes
        // are kept.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result.append(c);
    }
    // Collapses and trims the blanks the dropped field left behind, so "h:mm:ss AP t" becomes
    // "h:mm:ss AP".
    return result.simplified();
}

QString formatShortDate(const QDateTime &time, const QLocale &locale)
{
    return locale.toString(time.date(), QLocale::ShortFormat);
}

QString formatLongTime(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

QString formatWeekday(const QDate &date, const QLocale &locale)
{
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString formatLocalLine(const QDateTime &time, const QLocale &locale)
{
    return joinLocalLine(formatShortDate(time, locale), formatLongTime(time.time(), locale),
                         formatWeekday(time.date(), locale));
}

QString joinLocalLine(const QString &date, const QString &time, const QString &weekday)
{
    static const QString gap = QStringLiteral("   ");
    return date + gap + time + gap + weekday;
}
