// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogindSleepMonitor.h"

void LogindSleepMonitor::listen(const QDBusConnection &bus)
{
    // Without a system bus (a container, a minimal session) nothing is told; the tick still
    // notices the jump of the clock.
    QDBusConnection(bus).connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(prepareForSleep(bool)));
}

void LogindSleepMonitor::prepareForSleep(bool sleeping)
{
    if (sleeping)
        emit aboutToSleep();
    else
        emit resumed();
}
