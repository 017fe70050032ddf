// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

class QLabel;

// The icons the program shows, each drawn from data/icons/<name>.svg at build time at the
// sizes it is shown at, and at one and a half and twice those for screens scaled to 150 and
// 200 %, and embedded in the program.
enum class ProgramIcon
{
    Horavia,  // the program: main window, tray, About box
    Calendar, // the Calendar window and its picture
    TimeTip,  // the picture of the time tip
    Zone,     // the entries of the time-zone list
    City,     // the entries of the city lists
    // The buttons of the main window's tool bar.
    ToolAdjust,
    ToolCalendar,
    ToolTimer,
    ToolCity,
};

// The icon in all its sizes, so that Qt picks the sharpest at any scale. Its pixels are shown
// from the program's own memory: nothing is read from disk and nothing is decoded. A null
// icon, with a warning, when the build left out the icon's renditions.
QIcon programIcon(ProgramIcon icon);

// Lets a label show the icon as a picture of side x side pixels, drawn for the scale of the
// label's screen: at 200 % its pixmap has twice the pixels and a device pixel ratio of 2.
void showPicture(QLabel &label, ProgramIcon icon, int side);
