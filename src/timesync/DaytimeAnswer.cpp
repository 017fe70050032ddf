// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/DaytimeAnswer.h"

#include <array>

namespace {

// Character positions, counted from 0; the leading line feed is position 0.
constexpr qsizetype MjdAt = 1;      // JJJJJ
constexpr qsizetype DateAt = 7;     // YY-MM-DD
constexpr qsizetype TimeAt = 16;    // HH:MM:SS
constexpr qsizetype DstAt = 25;     // TT
constexpr qsizetype LeapAt = 28;    // L
constexpr qsizetype HealthAt = 30;  // H
constexpr qsizetype FieldsEnd = 31; // a blank, then msADV, "UTC(NIST)" and "*"

// Modified Julian Day 0 is 17 November 1858, Julian Day Number 2400001.
constexpr qint64 MjdToJulianDay = 2400001;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number of count digits at position at; nothing when one of them is no digit.
std::optional<int> number(QByteArrayView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Two-digit fields with a separator between them: "HH:MM:SS" or "YY-MM-DD".
std::optional<std::array<int, 3>> threeFields(QByteArrayView text, qsizetype at, char separator)
{
    if (text[at + 2] != separator || text[at + 5] != separator)
        return std::nullopt;
    const auto first = number(text, at, 2);
    const auto second = number(text, at + 3, 2);
    const auto third = number(text, at + 6, 2);
    if (!first || !second || !third)
        return std::nullopt;
    return std::array<int, 3>{*first, *second, *third};
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// msADV: digits with at most one decimal point, as in "50.0" or "909.7".
bool isAdvance(QByteArrayView word)
{
    qsizetype digits = 0;
    qsizetype points = 0;
    for (const char c : word) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

// After the health digit: msADV, "UTC(NIST)" and the on-time marker, separated by blanks,
// and nothing else but the line end.
bool tailMatches(QByteArrayView tail)
{
    qsizetype end = tail.size();
    while (end > 0 && isBlank(tail[end - 1]))
        --end;
    std::array<QByteArrayView, 3> words;
    qsizetype count = 0;
    qsizetype i = 0;
    while (i < end) {
        if (tail[i] == ' ') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < end && tail[i] != ' ')
            ++i;
        if (count == qsizetype(words.size()))
            return false;
        words[count++] = tail.sliced(start, i - start);
    }
    return count == 3 && isAdvance(words[0]) && words[1] == "UTC(NIST)" && words[2] == "*";
}

} // namespace

bool daytimeLineEnded(QByteArrayView received)
{
    const qsizetype marker = received.indexOf('*');
    return marker >= 0 && received.indexOf('\n', marker) >= 0;
}

std::optional<NistDaytime> parseNistDaytime(QByteArrayView answer)
{
    if (answer.size() <= FieldsEnd || answer.size() > MaxDaytimeAnswer)
        return std::nullopt;
    if (answer[0] != '\n' || answer[DateAt - 1] != ' ' || answer[TimeAt - 1] != ' ' ||
        answer[DstAt - 1] != ' ' || answer[LeapAt - 1] != ' ' || answer[HealthAt - 1] != ' ' ||
        answer[FieldsEnd] != ' ')
        return std::nullopt;

    const auto mjd = number(answer, MjdAt, 5);
    const auto date = threeFields(answer, DateAt, '-');
    const auto time = threeFields(answer, TimeAt, ':');
    if (!mjd || !date || !time || !number(answer, DstAt, 2) || !number(answer, LeapAt, 1))
        return std::nullopt;
    // Any health digit but 0 means the server's own time is off or unchecked.
    if (answer[HealthAt] != '0')
        return std::nullopt;
    if (!tailMatches(answer.sliced(FieldsEnd)))
        return std::nullopt;

    // The day number fixes the century; the written date must name the same day.
    const QDate day = QDate::fromJulianDay(*mjd + MjdToJulianDay);
    const auto [yy, mm, dd] = *date;
    if (day.year() % 100 != yy || day.month() != mm || day.day() != dd)
        return std::nullopt;

    const auto [hh, mi, ss] = *time;
    if (hh > 23 || mi > 59 || ss > 59)
        return std::nullopt;
    return NistDaytime{day, QTime(hh, mi, ss)};
}
