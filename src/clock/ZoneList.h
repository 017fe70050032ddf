// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// One entry of the time-zone picker: the offset from UTC as sign, two-digit hours, ":" and
// two-digit minutes ("-03:30"), the description shown in the list, and the zone of the
// system's time-zone database whose time the entry shows, daylight saving included.
struct ZoneEntry
{
    const char *tag;
    const char *text;
    const char *zone; // "" for an entry that names no place ("Mid-Atlantic"): the tag holds
};

inline constexpr int ZoneCount = 63;

// The picker's 63 standard time zones, from the westernmost offset to the easternmost. The
// texts are plain ASCII. An entry naming several places follows the first of them.
std::span<const ZoneEntry, ZoneCount> zoneList();
