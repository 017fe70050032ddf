// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SleepMonitor.h"

#include <QDBusConnection>

// Listens to systemd-logind's PrepareForSleep signal on the given bus (the system bus in the
// program): true before the machine sleeps, false after it wakes up.
class LogindSleepMonitor final : public SleepMonitor
{
    Q_OBJECT

public:
    explicit LogindSleepMonitor(QDBusConnection bus = QDBusConnection::systemBus(),
                                QObject *parent = nullptr);

private slots:
    // A slot for QDBusConnection::connect(), which takes no pointer to member.
    void prepareForSleep(bool sleeping);
};
