// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

// The alarm entries of the "Alarm Timer" submenu: "Alarm 1", "Alarm 2" ... one per slot in
// use, in slot order, numbered by their place in the menu and carrying their slot as
// QAction::data(). They go after everything the menu already holds ("New Alarm..." and a
// separator), which stays.
class AlarmMenu final : public QObject
{
    Q_OBJECT

public:
    AlarmMenu(QMenu *alarmTimerMenu, QObject *parent = nullptr);

    // Replaces the entries with one per slot, numbered from 1 without gaps. A snoozed
    // alarm's entry says until when: "Alarm 3 (snoozed until 07:40)".
    void rebuild(const QList<AlarmSlot> &slotsInUse,
                 const QMap<AlarmSlot, QDateTime> &snoozedUntil = {});

signals:
    // An entry was chosen: its slot and its caption ("Alarm 2").
    void alarmChosen(AlarmSlot slot, const QString &caption);

private:
    QPointer<QMenu> m_menu;
    QList<QPointer<QAction>> m_entries;
};
