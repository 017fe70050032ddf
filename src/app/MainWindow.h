// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessories/TimeTip.h"
#include "alarm/NextAlarm.h"
#include "clock/ClockArithmetic.h"
#include "clock/ClockPanels.h"
#include "clock/ZonePicker.h"
#include "platform/Platform.h"
#include "worldclock/WorldClockStore.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

namespace Ui {
class MainWindow;
}

class AboutDialog;
class AlarmCenter;
class CalendarWindow;
class LastCheckFile;
class QTimer;
class SettingsFile;
class SettingsSnapshot;
class SetUserClockDialog;
class StartAtLoginOffer;
class TimeSync;
class TrayIcon;
class WindowOrder;

// The main window: local time, the four world clocks and the zone line, refreshed by the
// one-second tick; the tray icon; and every command of the menus, tray menu and toolbar.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // settings is the settings file for the whole run, lastCheck the state file that keeps
    // the alarms' last check across runs; both outlive the window.
    MainWindow(Platform &platform, SettingsFile &settings, LastCheckFile &lastCheck,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // One tick of tickTimer: clocks, panels, zone line, alarm check, half-hour tip.
    void tick();

    // Restore: normal state, shown, raised.
    void restore();
    // Starts hidden in the tray where the desktop has one, shown otherwise; start-up
    // finishes either way (the tray icon comes).
    void startInTray();
    // Exit: removes the tray icon, closes every other window, newest first, closes this
    // one and asks the program to end (exitRequested).
    void exitProgram();

    // The commands of the menus, the tray menu, the toolbar and the double-clicks.
    void showSetUserClock();
    void showCalendar();
    void newAlarm();
    void requestServerTime();
    void openDateTimePanel();
    void openHelpContents();
    void openHomePage();
    void showAbout();
    void openWithShell(const QUrl &target);
    // Start at Login: writes or removes the autostart entry, or says why it could not.
    void setStartAtLogin(bool enabled);

    const ClockState &clockState() const { return m_clock; }
    AlarmCenter *alarms() const { return m_alarms; }
    TrayIcon *trayIcon() const { return m_tray; }

signals:
    void exitRequested();
    // The window has been painted (or hidden) for the first time and start-up is done.
    void startedUp();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startUp();
    // The tray icon and the settings warning, once the window has been painted.
    void finishStartUp();
    void reportUnreadableSettings();
    void setUpToolButtons();
    // The panels' time font, room in the clock labels for their widest texts, and room for
    // the whole menu bar.
    void reserveRoomForTexts();
    void connectCommands();
    void connectDoubleClicks();
    void scheduleNextTick();
    void showClocks(const SettingsSnapshot &settings);
    void catchUpClocks();
    void storeWorldClocks(SetUserClockDialog *dialog, const ChosenClocks &clocks);
    void hideToTray();
    bool trayAvailable() const;
    // The check marks of Start at Login, from the autostart entry as it is now.
    void showStartAtLogin();
    void showNextAlarm(const SettingsSnapshot &settings);

    Platform &m_platform;
    SettingsFile &m_settings;
    std::unique_ptr<Ui::MainWindow> ui;
    WorldClockStore m_worldClocks;
    ClockState m_clock;
    std::optional<ClockPanels> m_panels;
    std::optional<ZonePicker> m_zonePicker;
    TrayIcon *m_tray = nullptr;
    AlarmCenter *m_alarms = nullptr;
    TimeSync *m_timeSync = nullptr;
    QPointer<SetUserClockDialog> m_setUserClock;
    QPointer<CalendarWindow> m_calendar;
    QPointer<AboutDialog> m_about;
    TimeTip m_timeTip;
    NextAlarm m_nextAlarm;
    std::optional<UpcomingAlarm> m_nextAlarmShown; // in the tray tip
    StartAtLoginOffer *m_startAtLoginOffer = nullptr;
    WindowOrder *m_windowOrder = nullptr;
    QTimer *m_timer = nullptr;
    bool m_clocksBehind = false; // ticks passed while the window was hidden
    int m_clockRoomYear = 0;     // the year reserveRoomForTexts() made room for
    bool m_startUpFinishing = false;
    bool m_startUpFinished = false;
    bool m_exiting = false;
    bool m_sessionEnding = false;
};
