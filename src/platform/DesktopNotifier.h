// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

// The desktop's notification bubbles.
class DesktopNotifier
{
public:
    DesktopNotifier() = default;
    DesktopNotifier(const DesktopNotifier &) = delete;
    DesktopNotifier &operator=(const DesktopNotifier &) = delete;
    virtual ~DesktopNotifier() = default;

    // Shows a notification that goes away after expireMsecs. Returns at once; undelivered is
    // called on the GUI thread when no notification service took it.
    virtual void notify(const QString &summary, const QString &body, int expireMsecs,
                        std::function<void()> undelivered) = 0;
};

// org.freedesktop.Notifications on the session bus.
class FreedesktopNotifier final : public DesktopNotifier
{
public:
    explicit FreedesktopNotifier(const QDBusConnection &bus) : m_bus(bus) {}
    void notify(const QString &summary, const QString &body, int expireMsecs,
                std::function<void()> undelivered) override;

private:
    QDBusConnection m_bus;
};
