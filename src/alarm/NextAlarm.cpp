// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/NextAlarm.h"

#include "alarm/AlarmSchedule.h"
#include "alarm/AlarmStore.h"
#include "clock/LocalTimeRules.h"
#include "platform/SystemClock.h"
#include "settings/SettingsSnapshot.h"

#include <QCoreApplication>

namespace {

// The message part of the tip; a tray tip is one short look, not the notice.
constexpr int MessageLength = 40;

} // namespace

NextAlarm::NextAlarm(const QLocale &locale) : m_locale(locale)
{}

std::optional<UpcomingAlarm> NextAlarm::find(const SettingsSnapshot &settings, const QDateTime &now,
                                             const SystemClock *rules)
{
    const bool passed = m_next && m_next->dueSecond < now;
    if (m_readFrom == settings.text() && !passed && now >= m_foundAt)
        return m_next;

    m_next.reset();
    for (const AlarmSlot slot : AlarmStore::slotsInUse(settings)) {
        const std::optional<Alarm> alarm = AlarmStore::alarmIn(settings, slot);
        if (!alarm)
            continue;
        std::optional<QDateTime> due =
            AlarmTiming(alarm->days, alarm->time, m_locale).nextDueSecond(now);
        if (alarm->snoozedUntil && *alarm->snoozedUntil >= now &&
            (!due || *alarm->snoozedUntil < *due))
            due = alarm->snoozedUntil;
        // Alarms due in the same second: the lowest slot, as they ring.
        if (due && (!m_next || *due < m_next->dueSecond))
            m_next = UpcomingAlarm{*due, alarm->message};
    }
    if (m_next && rules)
        m_next->dueSecond = rules->localAt(utcOfLocal(*rules, m_next->dueSecond));
    m_readFrom = settings.text();
    m_foundAt = now;
    return m_next;
}

QString nextAlarmLine(const UpcomingAlarm &alarm, const QLocale &locale)
{
    QString line =
        QCoreApplication::translate("NextAlarm", "Next alarm: %1 %2", "weekday, time")
            .arg(locale.dayName(alarm.dueSecond.date().dayOfWeek(), QLocale::ShortFormat),
                 alarm.dueSecond.time().toString(QStringLiteral("HH:mm")));
    QString message = alarm.message.section(u'\n', 0, 0).trimmed();
    if (message.isEmpty())
        return line;
    if (message.size() > MessageLength) {
        qsizetype cut = MessageLength - 1;
        if (message.at(cut - 1).isHighSurrogate())
            --cut; // never half a character
        message = message.left(cut).trimmed() + QChar(0x2026);
    }
    return QCoreApplication::translate("NextAlarm", "%1, %2", "the next alarm, its message")
        .arg(line, message);
}
