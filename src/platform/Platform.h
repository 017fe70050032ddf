// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SystemClock;
class SoundPlayer;
class ProcessLauncher;
class ShellOpener;
class DateTimePanel;
class PowerControl;
class TimeSetter;
class MessageBox;
class TrayHost;
class AutostartEntry;
class SleepMonitor;
class DesktopNotifier;

// Every service through which the program touches the machine. The program builds the
// Linux set in main(); tests build fakes.
struct Platform
{
    SystemClock &clock;
    SoundPlayer &sound;
    ProcessLauncher &launcher;
    ShellOpener &shell;
    DateTimePanel &dateTimePanel;
    PowerControl &power;
    TimeSetter &timeSetter;
    MessageBox &messages;
    TrayHost &trayHost;
    AutostartEntry &autostart;
    SleepMonitor &sleep;
    DesktopNotifier &notifier;
};
