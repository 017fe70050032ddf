// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessories/HalfHourTip.h"
#include "accessories/TimeTipWindow.h"

#include <QDateTime>
#include <QPointer>
#include <QTime>

// Owns the one time tip window and decides when it pops up. The main window calls tick()
// once a tick with the local reading; the tip shows on every full and half hour whether the
// main window is shown or hidden.
class TimeTip
{
public:
    TimeTip() = default;
    TimeTip(const TimeTip &) = delete;
    TimeTip &operator=(const TimeTip &) = delete;
    ~TimeTip(); // closes an open tip

    // Shows the tip with the given time when a full or half hour has come since the last
    // tick.
    void tick(const QDateTime &localNow);

    // Shows the tip with the time in the user's format. An open tip stays where it is and
    // keeps its closing time; only its text changes.
    void showTimeTip(const QTime &now);

    // The open tip, or null.
    TimeTipWindow *window() const { return m_tipWindow; }

private:
    HalfHourTip m_check;
    QPointer<TimeTipWindow> m_tipWindow;
};
