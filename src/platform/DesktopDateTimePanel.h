// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DateTimePanel.h"

#include <QStringList>

// Starts the date-and-time settings of GNOME, KDE or Xfce, whichever is found first.
class DesktopDateTimePanel final : public DateTimePanel
{
public:
    bool open() override;

    // The command lines tried, in order.
    static QList<QStringList> candidates();
};
