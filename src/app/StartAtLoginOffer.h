// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class AutostartEntry;
class MessageBox;
class QWidget;
class SettingsFile;

// Offers, once, to start the program at login when the first alarm is saved: alarms ring
// only while it runs. "Once" is kept in the settings file ([Alarm Options]
// StartAtLoginOffered=1), written when the question is asked, whatever the answer.
class StartAtLoginOffer final : public QObject
{
    Q_OBJECT

public:
    // The question is shown over parent.
    StartAtLoginOffer(SettingsFile &settings, AutostartEntry &autostart, MessageBox &messages,
                      QWidget *parent);

    // After an alarm was saved, with the number of alarms stored before it: asks when that
    // was none, the program does not start at login and the question was never asked.
    void alarmSaved(int alarmsBefore);

signals:
    // The user answered Yes.
    void accepted();

private:
    SettingsFile &m_settings;
    AutostartEntry &m_autostart;
    MessageBox &m_messages;
    QPointer<QWidget> m_parent;
};
