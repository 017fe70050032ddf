// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>

#include <functional>

// Sends call on the system bus without waiting for it. answered is called once on the GUI
// thread with the reply, or with an error message (one without a system bus too).
void callSystemBus(const QDBusMessage &call, int timeoutMs,
                   std::function<void(const QDBusMessage &reply)> answered);

// Whether a D-Bus error name says the service called is not on the bus at all.
bool isServiceMissing(const QString &errorName);
// Whether a D-Bus error name says the caller is not allowed to do what it asked.
bool isPermissionRefused(const QString &errorName);
