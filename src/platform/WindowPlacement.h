// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

class QWidget;

// Moves a window to the middle of its screen's available area.
void centreOnScreen(QWidget *window);

// Shows a window that is not shown yet, or raises one that is, and activates it.
void bringToFront(QWidget *window);

// Asks for the keyboard for the window, where the desktop lets programs ask (on Wayland only
// with xdg_activation_v1; Qt warns on every call elsewhere).
void requestActivation(QWidget *window);

// False where the compositor, not the program, decides where a window goes (Wayland).
bool windowsCanBePlaced();

// True where a minimised window can be brought back by the user: on X11 from the task bar,
// on Wayland where the compositor lets programs activate their windows (xdg_activation_v1),
// which the desktops with a task bar or overview offer. Weston offers neither.
bool minimisedWindowsComeBack();

// What the launcher gave this process to bring its window forward (the Wayland activation
// token, the X11 startup id), as org.freedesktop.Application platform data.
QVariantMap activationRequest();

// Lets the next activation of a window use the token in platformData (Wayland; Qt reads it
// from XDG_ACTIVATION_TOKEN). Without one the compositor may only mark the window as wanting
// attention.
void takeActivationToken(const QVariantMap &platformData);
