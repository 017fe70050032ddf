// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockArithmetic.h"

void RefreshUtcOffset(ClockState &state, const SystemClock &clock)
{
    state.readings = clock.read();
    state.UtcMinusLocal = state.readings.local.secsTo(state.readings.utc);
}

void SplitClockSpec(ClockState &state, const QString &clockSpec)
{
    state.ClockCity = clockSpec.mid(6, ClockCityLength);
    state.ClockSign = clockSpec.left(1);
    if (const auto offset = ReadClockOffset(QStringView(clockSpec).mid(1, 5)))
        state.ClockOffset = *offset;
}

std::optional<qint64> ReadClockOffset(QStringView text)
{
    if (text.size() != 5 || text[2] != u':')
        return std::nullopt;
    for (const int i : {0, 1, 3, 4}) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    const int hours = text.left(2).toInt();
    const int minutes = text.mid(3, 2).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return hours * 3600 + minutes * 60;
}

std::optional<QDateTime> RemoteNow(const ClockState &state, QStringView sign, qint64 offset)
{
    const QDateTime utc = state.readings.local.addSecs(state.UtcMinusLocal);
    if (sign == u"+")
        return utc.addSecs(offset);
    if (sign == u"-")
        return utc.addSecs(-offset);
    return std::nullopt;
}

QString LongTimeFormatWithoutZone(const QLocale &locale)
{
    // Drop the zone field ("t") and the blanks around it, keeping quoted literals whole.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result.append(c);
    }
    return result.simplified();
}

QString FormatShortDate(const QDateTime &time, const QLocale &locale)
{
    return locale.toString(time.date(), QLocale::ShortFormat);
}

QString FormatLongTime(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, LongTimeFormatWithoutZone(locale));
}

QString FormatWeekday(const QDate &date, const QLocale &locale)
{
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString FormatLocalLine(const QDateTime &time, const QLocale &locale)
{
    static const QString gap = QStringLiteral("   ");
    return FormatShortDate(time, locale) + gap + FormatLongTime(time.time(), locale) + gap +
           FormatWeekday(time.date(), locale);
}
