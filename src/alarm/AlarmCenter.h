// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmCheck.h"
#include "alarm/AlarmState.h"
#include "clock/SecondSpan.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Alarm;
class AlarmMenu;
class AlarmTips;
class FileChooser;
class QMenu;
class QWidget;
class ShutdownCountdown;

// The alarm subsystem as the main window sees it. It owns the shared alarm state, the
// AlarmList entries of the "Alarm Timer" submenu (after the entries the menu already holds),
// the alarm editor, the notice window and the shutdown countdown; each window exists at most
// once, and asking for one that is open brings it to the front.
class AlarmCenter final : public QObject
{
    Q_OBJECT

public:
    // alarmTimerMenu already holds "New Alarm..." and a separator; both stay as they are.
    AlarmCenter(const Platform &platform, QWidget *mainWindow, QMenu *alarmTimerMenu,
                QObject *parent = nullptr);
    ~AlarmCenter() override;

    // Brings the AlarmList entries into line with the slots in use.
    void RebuildAlarmMenu();
    // Removes the alarm's section and rebuilds the menu.
    void DeleteAlarm(const QString &section);
    // Opens the editor on a new alarm, titled "New Alarm"; returns at once.
    void NewAlarm();
    // Opens the editor on the alarm of section, titled caption ("Alarm 2"); returns at once.
    // Choosing an AlarmList entry runs this for it.
    void EditAlarm(const QString &section, const QString &caption);
    // The once-a-second alarm check: rings every alarm due since the last check (at most five
    // minutes back) with its notice, sound, program and shutdown countdown. Returns when the
    // sounds have played; the windows keep working meanwhile.
    void AlarmYesNo();
    // For Exit: stops a playing sound, closes the editor, the countdown (dropping the
    // shutdown) and the notice, and rings nothing more.
    void CloseWindows();

    const AlarmState &state() const { return m_state; }

private:
    struct EditorRequest
    {
        bool existing = false;
        QString section;
        QString caption;
    };

    void openEditor(const EditorRequest &request);
    void openPendingEditor();
    void ring(const DueAlarm &due);
    AlarmTips *showNotice();
    void startShutdownCountdown();
    void noticeAnswered();

    Platform m_platform; // a set of references, cheap to keep
    QPointer<QWidget> m_mainWindow;
    AlarmState m_state;
    std::unique_ptr<FileChooser> m_files;
    AlarmMenu *m_menu;
    SecondSpan m_span;

    QPointer<Alarm> m_editor;
    QPointer<AlarmTips> m_notice;
    QPointer<ShutdownCountdown> m_countdown;

    bool m_checking = false;
    bool m_soundPlaying = false;
    bool m_closing = false;
    std::optional<EditorRequest> m_pendingEditor;
};
