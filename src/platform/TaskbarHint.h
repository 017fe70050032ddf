// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Asks the window manager to leave the window out of the task bar and pager (X11 only;
// elsewhere nothing happens). Call it on each show: the hint is kept in the window's
// state for the next mapping and sent to the window manager for a mapped window.
void setSkipTaskbar(QWidget *window, bool skip);
