// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Tells when the machine is about to be suspended or hibernated, and when it has woken up.
class SleepMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SleepMonitor() override = default;

signals:
    // The machine is going to sleep now.
    void aboutToSleep();
    // The machine has woken up again (or going to sleep failed).
    void resumed();
};
