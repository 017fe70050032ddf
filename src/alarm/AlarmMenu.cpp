// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmMenu.h"

#include <QAction>
#include <QMenu>

AlarmMenu::AlarmMenu(QMenu *alarmTimerMenu, QObject *parent)
    : QObject(parent), m_menu(alarmTimerMenu)
{}

void AlarmMenu::rebuild(const QList<AlarmSlot> &slotsInUse,
                        const QMap<AlarmSlot, QDateTime> &snoozedUntil)
{
    // The entry may be the one whose choice is running now: take it off the menu at once,
    // free it later.
    for (const QPointer<QAction> &entry : std::as_const(m_entries)) {
        if (!entry)
            continue;
        if (m_menu)
            m_menu->removeAction(entry);
        entry->deleteLater();
    }
    m_entries.clear();
    if (!m_menu)
        return;

    for (const AlarmSlot slot : slotsInUse) {
        const int number = int(m_entries.size()) + 1;
        const QString caption = tr("Alarm %1").arg(number);
        const auto snooze = snoozedUntil.constFind(slot);
        QAction *entry = m_menu->addAction(
            snooze == snoozedUntil.cend()
                ? caption
                : tr("%1 (snoozed until %2)")
                      .arg(caption, snooze->time().toString(QStringLiteral("HH:mm"))));
        entry->setObjectName(QStringLiteral("alarmEntry%1").arg(number));
        entry->setData(slot);
        connect(entry, &QAction::triggered, this,
                [this, slot, caption] { emit alarmChosen(slot, caption); });
        m_entries.append(entry);
    }
}
