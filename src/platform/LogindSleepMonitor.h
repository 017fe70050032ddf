// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SleepMonitor.h"

#include <QDBusConnection>

// Listens to systemd-logind's PrepareForSleep signal: true before the machine sleeps, false
// after it wakes up.
class LogindSleepMonitor final : public SleepMonitor
{
    Q_OBJECT

public:
    using SleepMonitor::SleepMonitor;

    // Starts listening on bus (the system bus in the program). Reaching the system bus takes
    // a few round trips, so the program does it once its window is up.
    void listen(const QDBusConnection &bus);

private slots:
    // A slot for QDBusConnection::connect(), which takes no pointer to member.
    void prepareForSleep(bool sleeping);
};
