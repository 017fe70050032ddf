// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemBusCall.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QTimer>

void callSystemBus(const QDBusMessage &call, int timeoutMs,
                   std::function<void(const QDBusMessage &reply)> answered)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QString why = bus.lastError().message();
        if (why.isEmpty())
            why = QCoreApplication::translate("SystemBusCall", "no connection to the system bus");
        const QDBusMessage error = call.createErrorReply(QDBusError::Disconnected, why);
        QTimer::singleShot(0, [answered = std::move(answered), error] { answered(error); });
        return;
    }
    // A plain method call sent asynchronously: unlike QDBusInterface, which introspects the
    // service when it is made, nothing here waits on the bus.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [answered = std::move(answered)](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         answered(finished->reply());
                     });
}

bool isServiceMissing(const QString &errorName)
{
    return errorName == u"org.freedesktop.DBus.Error.ServiceUnknown" ||
           errorName == u"org.freedesktop.DBus.Error.NameHasNoOwner" ||
           errorName == u"org.freedesktop.DBus.Error.Disconnected" ||
           errorName == u"org.freedesktop.DBus.Error.NoServer";
}

bool isPermissionRefused(const QString &errorName)
{
    return errorName == u"org.freedesktop.DBus.Error.AccessDenied" ||
           errorName == u"org.freedesktop.PolicyKit1.Error.NotAuthorized" ||
           errorName == u"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired";
}
