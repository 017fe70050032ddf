// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// One entry of the time-zone picker: the offset from UTC as sign, two-digit hours, ":" and
// two-digit minutes ("-03:30"), and the description shown in the list.
struct ZoneEntry
{
    const char *tag;
    const char *text;
};

inline constexpr int ZoneCount = 63;

// The picker's 63 standard time zones, from the westernmost offset to the easternmost. The
// texts are plain ASCII.
std::span<const ZoneEntry, ZoneCount> zoneList();
