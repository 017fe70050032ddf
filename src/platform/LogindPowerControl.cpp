// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogindPowerControl.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

void LogindPowerControl::powerOff()
{
    // A plain method call sent asynchronously: unlike QDBusInterface, which introspects the
    // service when it is made, nothing here waits on the bus. The reply is not needed.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << true; // interactive
    call.setInteractiveAuthorizationAllowed(true);
    QDBusConnection::systemBus().asyncCall(call);
}
