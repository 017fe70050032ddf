// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessories/HalfHourTip.h"
#include "accessories/TimeTipWindow.h"

#include <QDateTime>
#include <QPointer>
#include <QTime>

#include <memory>

class DesktopNotifier;

// Owns the one time tip window and decides when it pops up. The main window calls tick()
// once a tick with the local reading; the tip shows on every full and half hour whether the
// main window is shown or hidden.
class TimeTip
{
public:
    // Where the tip goes: its own window at the bottom right, or, where the program cannot
    // place a window (Wayland), the desktop's notifications, with the window when no
    // notification service takes it.
    enum class Route
    {
        Window,
        Notification
    };

    TimeTip(DesktopNotifier &notifier, Route route);
    TimeTip(const TimeTip &) = delete;
    TimeTip &operator=(const TimeTip &) = delete;
    ~TimeTip(); // closes an open tip

    // Shows the tip with the given time when a full or half hour has come since the last
    // tick.
    void tick(const QDateTime &localNow);

    // Shows the tip with the time in the user's format. An open tip stays where it is and
    // keeps its closing time; only its text changes.
    void showTimeTip(const QTime &now);

    Route route() const { return m_route; }

    // The open tip, or null.
    TimeTipWindow *window() const { return m_tipWindow; }

private:
    void showWindow(const QString &timeText);

    DesktopNotifier &m_notifier;
    Route m_route;
    // Held by the notifier's answer, which may come after this is gone.
    std::shared_ptr<TimeTip *> m_self = std::make_shared<TimeTip *>(this);
    HalfHourTip m_check;
    QPointer<TimeTipWindow> m_tipWindow;
};
