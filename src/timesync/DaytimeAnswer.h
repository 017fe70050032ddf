// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QTime>

#include <optional>

// The most a Daytime answer may hold; anything longer is not one.
inline constexpr qsizetype MaxDaytimeAnswer = 1024;

// What a NIST Daytime line tells.
struct NistDaytime
{
    QDate date; // UTC date
    QTime time; // UTC time of day, whole seconds
};

// Whether the text received so far holds a whole line: the on-time marker "*" and a line
// feed after it.
bool daytimeLineEnded(QByteArrayView received);

// Reads a NIST Daytime line, "\nJJJJJ YY-MM-DD HH:MM:SS TT L H msADV UTC(NIST) *\n" (the
// final line feed may be missing when the server closed). Nothing when the text does not
// follow that layout, when the Modified Julian Day JJJJJ disagrees with the date, or when the
// health digit H is not 0.
std::optional<NistDaytime> parseNistDaytime(QByteArrayView answer);
