// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A small state file, apart from the settings, that holds the local second of the last
// completed alarm check, so that a start after being closed can tell which alarms it missed.
class LastCheckFile
{
public:
    explicit LastCheckFile(QString path);

    // $XDG_STATE_HOME/horavia/last-check (~/.local/state when the variable is unset or
    // relative).
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // The second stored; none when there is no file or it holds no readable time.
    std::optional<QDateTime> read() const;
    // Replaces the file in one step, making its folder if needed; false on failure.
    bool write(const QDateTime &lastCheck);

private:
    QString m_path;
};
