// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmMenu.h"

#include "alarm/AlarmState.h"
#include "settings/Settings.h"

#include <QAction>
#include <QMenu>

AlarmMenu::AlarmMenu(AlarmState &state, QMenu *alarmTimerMenu, QObject *parent)
    : QObject(parent), m_state(state), m_menu(alarmTimerMenu)
{}

void AlarmMenu::RebuildAlarmMenu()
{
    // Highest entry first, down to the first. The entry may be the one whose choice is
    // running now: take it off the menu at once, free it later.
    for (qsizetype i = m_entries.size(); i > 0; --i) {
        if (QAction *entry = m_entries.at(i - 1)) {
            if (m_menu)
                m_menu->removeAction(entry);
            entry->deleteLater();
        }
    }
    m_entries.clear();
    m_state.AlarmMenuCount = 0;

    const QString file = SettingsPath();
    for (AlarmSlot slot = FirstAlarmSlot; slot <= LastAlarmSlot; ++slot) {
        if (!AlarmSlotInUse(file, slot))
            continue;
        ++m_state.AlarmMenuCount;
        if (!m_menu)
            continue;
        const QString caption = QStringLiteral("Alarm %1").arg(m_state.AlarmMenuCount);
        const QString section = AlarmSection(slot);
        QAction *entry = m_menu->addAction(caption);
        entry->setObjectName(QStringLiteral("AlarmList%1").arg(m_state.AlarmMenuCount));
        entry->setData(section);
        connect(entry, &QAction::triggered, this,
                [this, section, caption] { emit alarmChosen(section, caption); });
        m_entries.append(entry);
    }
}

void AlarmMenu::DeleteAlarm(const QString &section)
{
    DeleteSection(SettingsPath(), section);
    RebuildAlarmMenu();
}
