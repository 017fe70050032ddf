// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
struct AlarmState;

// The AlarmList entries of the "Alarm Timer" submenu: "Alarm 1", "Alarm 2" ... one per slot
// in use, in slot order, each carrying its section name as QAction::data(). The entries go
// after everything the menu already holds ("New Alarm..." and a separator), which stays.
class AlarmMenu final : public QObject
{
    Q_OBJECT

public:
    AlarmMenu(AlarmState &state, QMenu *alarmTimerMenu, QObject *parent = nullptr);

    // Removes every entry and adds one per slot in use, numbered from 1 without gaps.
    void RebuildAlarmMenu();
    // Removes the alarm's section from the settings file, then rebuilds the menu; a section
    // that is already gone leaves the file as it was.
    void DeleteAlarm(const QString &section);

signals:
    // An entry was chosen: its section and its caption ("Alarm 2").
    void alarmChosen(const QString &section, const QString &caption);

private:
    AlarmState &m_state;
    QPointer<QMenu> m_menu;
    QList<QPointer<QAction>> m_entries;
};
