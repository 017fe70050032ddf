// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeSystemClock.h"
#include "platform/AutostartEntry.h"
#include "platform/DateTimePanel.h"
#include "platform/DesktopNotifier.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/PowerControl.h"
#include "platform/ProcessLauncher.h"
#include "platform/ShellOpener.h"
#include "platform/SleepMonitor.h"
#include "platform/SoundPlayer.h"
#include "platform/TimeSetter.h"
#include "platform/TrayHost.h"

#include <QStringList>
#include <QTest>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

// Records the files it is asked to play. A sound plays until the test calls finish(), as a
// real one plays until its end; stop() ends it with finished() from the event loop.
class FakeSoundPlayer final : public SoundPlayer
{
    Q_OBJECT

public:
    void play(const QString &file) override;
    void stop() override;

    // The sound playing now comes to its end.
    void finish();
    bool isPlaying() const { return m_playing; }

    QStringList played;
    int stops = 0;

private:
    bool m_playing = false;
};

class FakeProcessLauncher final : public ProcessLauncher
{
public:
    bool startDetached(const QString &commandLine, QString &whyNot) override;
    QStringList started;
    QStringList failing; // command lines that cannot be started, for failureReason
    QString failureReason = QStringLiteral("not found");
};

class FakeShellOpener final : public ShellOpener
{
public:
    void open(const QUrl &target) override { opened.append(target); }
    QList<QUrl> opened;
};

class FakeDateTimePanel final : public DateTimePanel
{
public:
    bool open() override
    {
        ++opens;
        return available;
    }
    int opens = 0;
    bool available = true;
};

// Answers each power-off at once with result.
class FakePowerControl final : public PowerControl
{
public:
    void powerOff(std::function<void(const PowerOffResult &)> done) override
    {
        ++powerOffs;
        done(result);
    }
    int powerOffs = 0;
    PowerOffResult result{PowerOffResult::Outcome::Done, {}};
};

// Answers at once: the sync state with syncState (automatic synchronisation off unless the
// test turns it on), each shift with result.
class FakeTimeSetter final : public TimeSetter
{
public:
    void readSyncState(std::function<void(const ClockSyncState &)> done) override;
    void shiftClock(qint64 microseconds, std::function<void(const TimeSetResult &)> done) override;
    std::vector<qint64> shifts;
    TimeSetResult result{TimeSetResult::Outcome::Done, {}};
    ClockSyncState syncState{ClockSyncState::Outcome::Known, false, true, false, {}};
    int syncStateReads = 0;
};

class FakeMessageBox final : public MessageBox
{
public:
    struct Shown
    {
        QString kind, title, text;
    };
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        shown.push_back({QStringLiteral("warning"), title, text});
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        shown.push_back({QStringLiteral("information"), title, text});
    }
    void question(QWidget *, const QString &title, const QString &text,
                  std::function<void(bool yes)> answered) override
    {
        shown.push_back({QStringLiteral("question"), title, text});
        m_answer = std::move(answered);
    }
    // Answers the last question asked, as the user's click would.
    void answer(bool yes)
    {
        QVERIFY2(m_answer, "no question is waiting for its answer");
        std::exchange(m_answer, nullptr)(yes);
    }
    bool questionOpen() const { return bool(m_answer); }
    std::vector<Shown> shown;

private:
    std::function<void(bool yes)> m_answer;
};

// An autostart entry kept in memory.
class FakeAutostartEntry final : public AutostartEntry
{
public:
    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool enable) override
    {
        if (failing)
            return false;
        enabled = enable;
        return true;
    }
    QString errorString() const override { return QStringLiteral("Permission denied"); }
    bool enabled = false;
    bool failing = false;
};

class FakeTrayHost final : public TrayHost
{
public:
    bool available() const override { return isAvailable; }
    bool reportsActivationOnly() const override { return activationOnly; }
    bool docksLater() const override { return waitsForTray; }
    bool isAvailable = true;
    bool activationOnly = false;
    bool waitsForTray = true;
};

// The test sends the machine to sleep and wakes it up.
class FakeSleepMonitor final : public SleepMonitor
{
public:
    void sleep() { emit aboutToSleep(); }
    void wake() { emit resumed(); }
};

// Records the notifications; with isRunning false no service takes them.
class FakeDesktopNotifier final : public DesktopNotifier
{
public:
    struct Sent
    {
        QString summary, body;
        int expireMsecs;
    };
    void notify(const QString &summary, const QString &body, int expireMsecs,
                std::function<void()> undelivered) override;
    std::vector<Sent> sent;
    bool isRunning = true;
};

// The whole fake set, ready to hand to the program's classes.
struct FakePlatform
{
    FakeSystemClock clock;
    FakeSoundPlayer sound;
    FakeProcessLauncher launcher;
    FakeShellOpener shell;
    FakeDateTimePanel dateTimePanel;
    FakePowerControl power;
    FakeTimeSetter timeSetter;
    FakeMessageBox messages;
    FakeTrayHost trayHost;
    FakeAutostartEntry autostart;
    FakeSleepMonitor sleep;
    FakeDesktopNotifier notifier;

    Platform platform() { return platform(timeSetter); }
    // The fakes with a clock setter of the test's own.
    Platform platform(TimeSetter &setter)
    {
        return {clock,  sound,    launcher, shell,     dateTimePanel, power,
                setter, messages, trayHost, autostart, sleep,         notifier};
    }
};
