// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"
#include "alarm/AlarmSchedule.h"
#include "alarm/AlarmStore.h"
#include "clock/SecondSpan.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class AlarmEditor;
class AlarmMenu;
class AlarmRinger;
class FileChooser;
class LastCheckFile;
class MissedAlarmsDialog;
class QMenu;
class QWidget;
class SettingsFile;
class SettingsSnapshot;

// The alarms as the main window sees them: the alarm entries of the "Alarm Timer" submenu,
// the editor, the once-a-second check and the ringing. It stores what the editor and the
// notice ask for, and says so in a message when the settings file cannot be written.
// Alarms that came due while they could not ring (the machine asleep, the clock set
// forward, the program closed) are listed in the "Missed Alarms" window, never run late.
class AlarmCenter final : public QObject
{
    Q_OBJECT

public:
    // alarmTimerMenu already holds "New Alarm..." and a separator; both stay as they are.
    // files is asked for sound files and programs; the program's own dialogs when null.
    // lastCheck keeps the last second checked across runs; it must outlive the center.
    AlarmCenter(const Platform &platform, SettingsFile &settings, LastCheckFile &lastCheck,
                QWidget *mainWindow, QMenu *alarmTimerMenu, FileChooser *files = nullptr,
                QObject *parent = nullptr);
    ~AlarmCenter() override;

    // Brings the alarm entries into line with the slots in use.
    void rebuildAlarmMenu(const SettingsSnapshot &settings);
    // Opens the editor on a new alarm, titled "New Alarm"; an open editor comes to the front.
    void newAlarm();
    // Opens the editor on the alarm of slot, titled caption ("Alarm 2"); a slot that holds no
    // alarm any more opens as a new alarm.
    void editAlarm(AlarmSlot slot, const QString &caption);
    // The once-a-second check on the tick's reading of the settings: rings every alarm due
    // since the last check (at most five minutes back) that has not rung for that second
    // yet. Alarms due in a longer gap, since the last check of the previous run, or with a
    // shutdown while the machine slept, are listed as missed instead. The last check is
    // stored at most once a minute, and at once after an alarm rang. When the clocks go
    // forward for daylight saving, alarms in the hour passed over ring at the first second
    // after it; when they go back, alarms in the repeated hour rang at its first occurrence
    // and do not ring again (a snooze ending in it does).
    void check(const SettingsSnapshot &settings);
    // For Exit: stores the last check, stops a sound, closes the editor, the notice, the
    // missed alarms and the countdown (dropping the shutdown), and rings nothing more.
    void closeWindows();

    // The open editor, or null.
    AlarmEditor *editor() const;
    // The open "Missed Alarms" window, or null.
    MissedAlarmsDialog *missedAlarms() const;
    AlarmRinger *ringer() const { return m_ringer; }

signals:
    // An alarm from the editor was stored; alarmsBefore is how many were stored before it.
    void alarmSaved(int alarmsBefore);

private:
    void openEditor(std::optional<AlarmSlot> slot, const QString &caption);
    void save(const Alarm &alarm);
    bool deleteAlarm(AlarmSlot slot, QWidget *messageParent);
    void reportFailure(QWidget *parent, const QString &what);
    void rebuildAlarmMenu();
    // Moves the shutdown alarms of due to missed.
    static void moveShutdowns(std::vector<DueAlarm> &due, std::vector<DueAlarm> &missed,
                              const SettingsSnapshot &settings);
    void showMissed(const std::vector<DueAlarm> &missed, const SettingsSnapshot &settings);
    void storeLastCheck();
    // The alarms due while the program was closed, for the first check of a run at now.
    std::vector<DueAlarm> dueWhileClosed(const SettingsSnapshot &settings,
                                         const ClockReadings &now);

    Platform m_platform; // a set of references, cheap to keep
    AlarmStore m_store;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<FileChooser> m_ownFiles;
    FileChooser &m_files;
    AlarmMenu *m_menu;
    AlarmRinger *m_ringer;
    SecondSpan m_span;
    AlarmSchedule m_schedule;
    RungAlarms m_rung;
    LastCheckFile &m_lastCheck;
    std::optional<ClockReadings> m_closedSince; // the previous run's last check, until checked
    ClockReadings m_lastChecked;                // the last second checked in this run
    QDateTime m_lastStored;                     // the last check last stored
    bool m_asleep = false;                      // between aboutToSleep() and resumed()
    bool m_woke = false;                        // resumed() came after the last check
    QPointer<MissedAlarmsDialog> m_missed;

    QPointer<AlarmEditor> m_editor;
    std::optional<AlarmSlot> m_editedSlot; // the slot the editor shows; none for a new alarm
    bool m_closing = false;
};
