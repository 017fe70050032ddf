// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmRecord.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The values through which the openers of the alarm editor, the editor itself, the alarm
// menu and the alarm check talk to each other. One instance lives as long as the program.
struct AlarmState
{
    // The editor is opened on a stored alarm (true) or a new one (false); set before it loads.
    bool EditingExisting = false;
    // The section of the stored alarm the editor shows.
    QString CurrentAlarmSection;
    // The editor's values: read when it opens on a stored alarm, built from its controls on OK.
    AlarmRecord EditedAlarm;
    // The slot found by the last search for a free slot.
    std::optional<AlarmSlot> NewAlarmSlot;
    // How many alarm entries the alarm menu holds.
    qint16 AlarmMenuCount = 0;
    // Whether the last alarm check found any slot in use.
    bool AnyAlarmDefined = false;
};
