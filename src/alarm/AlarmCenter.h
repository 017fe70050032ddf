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
class QMenu;
class QWidget;
class SettingsFile;
class SettingsSnapshot;

// The alarms as the main window sees them: the alarm entries of the "Alarm Timer" submenu,
// the editor, the once-a-second check and the ringing. It stores what the editor and the
// notice ask for, and says so in a message when the settings file cannot be written.
class AlarmCenter final : public QObject
{
    Q_OBJECT

public:
    // alarmTimerMenu already holds "New Alarm..." and a separator; both stay as they are.
    // files is asked for sound files and programs; the program's own dialogs when null.
    AlarmCenter(const Platform &platform, SettingsFile &settings, QWidget *mainWindow,
                QMenu *alarmTimerMenu, FileChooser *files = nullptr, QObject *parent = nullptr);
    ~AlarmCenter() override;

    // Brings the alarm entries into line with the slots in use.
    void rebuildAlarmMenu(const SettingsSnapshot &settings);
    // Opens the editor on a new alarm, titled "New Alarm"; an open editor comes to the front.
    void newAlarm();
    // Opens the editor on the alarm of slot, titled caption ("Alarm 2"); a slot that holds no
    // alarm any more opens as a new alarm.
    void editAlarm(AlarmSlot slot, const QString &caption);
    // The once-a-second check on the tick's reading of the settings: rings every alarm due
    // since the last check (at most five minutes back).
    void check(const SettingsSnapshot &settings);
    // For Exit: stops a sound, closes the editor, the notice and the countdown (dropping the
    // shutdown), and rings nothing more.
    void closeWindows();

    // The open editor, or null.
    AlarmEditor *editor() const;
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

    Platform m_platform; // a set of references, cheap to keep
    AlarmStore m_store;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<FileChooser> m_ownFiles;
    FileChooser &m_files;
    AlarmMenu *m_menu;
    AlarmRinger *m_ringer;
    SecondSpan m_span;
    AlarmSchedule m_schedule;

    QPointer<AlarmEditor> m_editor;
    std::optional<AlarmSlot> m_editedSlot; // the slot the editor shows; none for a new alarm
    bool m_closing = false;
};
