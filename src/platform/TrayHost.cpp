// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QSystemTrayIcon>

bool DesktopTrayHost::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool DesktopTrayHost::reportsActivationOnly() const
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

bool DesktopTrayHost::docksLater() const
{
    return QGuiApplication::platformName() == u"xcb";
}
