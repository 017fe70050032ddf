// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <wayland-client.h>

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

void noteGlobal(void *data, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (qstrcmp(interface, "xdg_activation_v1") == 0)
        *static_cast<bool *>(data) = true;
}

void ignoreGlobalRemoved(void *, wl_registry *, uint32_t)
{}

// Asks the compositor for its list of interfaces on a short connection of its own; Qt keeps
// its own list private.
bool compositorOffersActivation()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    static const wl_registry_listener listener{noteGlobal, ignoreGlobalRemoved};
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

// True where a program may ask for its window to be activated (and so un-minimised).
bool windowsCanBeActivated()
{
    if (!onWayland())
        return true;
    static const bool offered = compositorOffersActivation();
    return offered;
}

} // namespace

bool windowsCanBePlaced()
{
    return !onWayland();
}

bool minimisedWindowsComeBack()
{
    return windowsCanBeActivated();
}

void bringToFront(QWidget *window)
{
    if (window->isVisible())
        window->raise();
    else
        window->show();
    requestActivation(window);
}

void requestActivation(QWidget *window)
{
    if (windowsCanBeActivated())
        window->activateWindow();
}

QVariantMap activationRequest()
{
    QVariantMap platformData;
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        platformData.insert(QStringLiteral("activation-token"), token);
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        platformData.insert(QStringLiteral("desktop-startup-id"), id);
    return platformData;
}

void takeActivationToken(const QVariantMap &platformData)
{
    const QString token = platformData.value(QStringLiteral("activation-token")).toString();
    if (onWayland() && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}
