// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class SettingsSnapshot;
class SystemClock;

// The alarm that rings next, for the tray icon's tip.
struct UpcomingAlarm
{
    QDateTime dueSecond; // a naive local reading
    QString message;     // the alarm's whole message; empty for none

    bool operator==(const UpcomingAlarm &) const = default;
};

// Finds the earliest next ring over all stored alarms, from the tick's reading of the
// settings: each alarm's next due second, or its snooze moment when that comes first. The
// answer is kept and found again only when the settings text has changed, the moment found
// has passed or the clock went back, so the once-a-second tick pays a comparison.
class NextAlarm
{
public:
    explicit NextAlarm(const QLocale &locale = QLocale::system());

    // The next ring at or after now (a naive local reading); none without alarms to come.
    // With the clock's zone rules, an alarm time that the clocks going forward pass over is
    // given as the first second after the gap, when it rings.
    std::optional<UpcomingAlarm> find(const SettingsSnapshot &settings, const QDateTime &now,
                                      const SystemClock *rules = nullptr);

private:
    QLocale m_locale;
    std::optional<QByteArray> m_readFrom; // the settings text of the kept answer
    QDateTime m_foundAt;                  // the now of the kept answer
    std::optional<UpcomingAlarm> m_next;
};

// "Next alarm: Mon 07:00, Time to get up": the short weekday name, the 24-hour time and the
// message's first line, cut with "…" when long; without a message "Next alarm: Mon 07:00".
QString nextAlarmLine(const UpcomingAlarm &alarm, const QLocale &locale = QLocale::system());
