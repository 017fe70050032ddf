// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/Alarm.h"

#include <QStringList>

namespace {

QDateTime naive(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

// A locale's time format without its zone name ("t"), which a stored value never carries.
QString withoutZone(const QString &format)
{
    QStringList words = format.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeAll(QStringLiteral("t"));
    return words.join(QLatin1Char(' '));
}

QStringList dateFormats(const QLocale &locale)
{
    QStringList formats;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    formats << shortDate;
    // Qt's short formats often carry a two-digit year where other systems write four.
    if (!shortDate.contains(QStringLiteral("yyyy")) && shortDate.contains(QStringLiteral("yy")))
        formats << QString(shortDate).replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return formats;
}

QStringList timeFormats(const QLocale &locale)
{
    QStringList formats;
    formats << withoutZone(locale.timeFormat(QLocale::LongFormat))
            << locale.timeFormat(QLocale::ShortFormat) << QStringLiteral("H:mm:ss")
            << QStringLiteral("H:mm");
    formats.removeDuplicates();
    return formats;
}

std::optional<QDate> parseDate(const QString &text, const QLocale &locale)
{
    const QDate iso = QDate::fromString(text, QStringLiteral("yyyy-M-d"));
    if (iso.isValid())
        return iso;
    for (const QString &format : dateFormats(locale)) {
        QDate date = locale.toDate(text, format);
        if (!date.isValid())
            continue;
        // A two-digit year reads as 19xx; every date an alarm can hold lies later.
        if (!format.contains(QStringLiteral("yyyy")))
            date = date.addYears(100);
        return date;
    }
    return std::nullopt;
}

std::optional<QTime> parseTime(const QString &text, const QLocale &locale)
{
    const QTime plain = QTime::fromString(text, QStringLiteral("H:mm:ss"));
    if (plain.isValid())
        return plain;
    for (const QString &format : timeFormats(locale)) {
        const QTime time = locale.toTime(text, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

} // namespace

AlarmKind kindOfDayMask(const QString &dayMask)
{
    if (dayMask == TodayOnlyMask)
        return AlarmKind::TodayOnly;
    if (dayMask == EveryDayMask)
        return AlarmKind::EveryDay;
    return AlarmKind::SelectedDays;
}

bool dayMaskHasDay(const QString &dayMask, const QDate &date)
{
    // Qt counts Monday 1 ... Sunday 7; the mask holds Sunday at position 2 ... Saturday at 8.
    const int weekday = date.dayOfWeek() % 7 + 1; // Sunday 1 ... Saturday 7
    const int index = weekday;                    // position weekday + 1, counted from 0
    return index < dayMask.size() && dayMask.at(index) == QLatin1Char('1');
}

QString selectedDaysMask(const std::array<bool, 7> &sundayToSaturday)
{
    QString mask = QStringLiteral("0");
    for (bool ticked : sundayToSaturday)
        mask += ticked ? QLatin1Char('1') : QLatin1Char('0');
    return mask + QLatin1Char('0');
}

QString formatAlarmTime(const QDateTime &dateTime)
{
    return dateTime.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

std::optional<QDateTime> parseAlarmTime(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    // Date and time are read apart, at each blank in turn: a short date may hold blanks
    // itself, and a local reading must never meet the zone's daylight-saving gaps.
    for (qsizetype blank = trimmed.indexOf(QLatin1Char(' ')); blank > 0;
         blank = trimmed.indexOf(QLatin1Char(' '), blank + 1)) {
        const std::optional<QDate> date = parseDate(trimmed.left(blank), locale);
        if (!date)
            continue;
        const std::optional<QTime> time = parseTime(trimmed.mid(blank + 1).trimmed(), locale);
        if (time)
            return naive(*date, *time);
    }
    // A value at midnight may have been written as its date alone.
    if (const std::optional<QDate> date = parseDate(trimmed, locale))
        return naive(*date, QTime(0, 0));
    return std::nullopt;
}

std::optional<QTime> parseAlarmTimeOfDay(const QString &text, const QLocale &locale)
{
    if (const std::optional<QDateTime> whole = parseAlarmTime(text, locale))
        return whole->time();
    return parseTime(text.right(8).trimmed(), locale);
}

QString encodeAlarmMessage(const QString &message)
{
    QString lines = message;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines.isEmpty())
        return QStringLiteral("0");

    QString stored;
    stored.reserve(lines.size() + 8);
    for (QChar c : lines) {
        if (c == QLatin1Char('\\'))
            stored += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            stored += QStringLiteral("\\n");
        else
            stored += c;
    }
    return stored;
}

QString decodeAlarmMessage(const QString &stored)
{
    if (stored == QStringLiteral("0"))
        return {};

    QString message;
    message.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        if (c == QLatin1Char('\\') && i + 1 < stored.size()) {
            const QChar next = stored.at(i + 1);
            if (next == QLatin1Char('n')) {
                message += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                message += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        message += c;
    }
    return message;
}

int leadingNumber(const QString &text)
{
    int value = 0;
    for (QChar c : text) {
        if (!c.isDigit() || c.digitValue() < 0)
            break;
        value = value * 10 + c.digitValue();
        if (value > 9999)
            break;
    }
    return value;
}
