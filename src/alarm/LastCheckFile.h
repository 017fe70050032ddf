// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemClock.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A small state file, apart from the settings, that holds the local second of the last
// completed alarm check, so that a start after being closed can tell which alarms it missed.
// A second line holds the UTC instant of that check, so that a change of daylight saving
// while closed is told from a moved clock; a file without it is read as before.
class LastCheckFile
{
public:
    explicit LastCheckFile(QString path);

    // $XDG_STATE_HOME/horavia/last-check (~/.local/state when the variable is unset or
    // relative).
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // The local second stored, with its UTC instant when the file holds one (else an invalid
    // utc); none when there is no file or it holds no readable local time.
    std::optional<ClockReadings> read() const;
    // Replaces the file in one step, making its folder if needed; false on failure.
    bool write(const ClockReadings &lastCheck);

private:
    QString m_path;
};
