// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a window to the middle of its screen's available area.
void centreOnScreen(QWidget *window);

// Shows a window that is not shown yet, or raises one that is, and activates it.
void bringToFront(QWidget *window);
