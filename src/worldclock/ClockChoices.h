// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CityCatalogue.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the Set User Clock dialog stores: the ClockSpecs of the four world clocks in the
// "User Clock" section of the settings file, keys "Clock1" to "Clock4".

inline constexpr const char *UserClockSection = "User Clock";

// The entries selected when the dialog opens, one per list, as 1-based catalogue positions.
inline constexpr std::array<int, ClockCount> PreselectedPositions = {5, 10, 15, 20};

// The ClockSpecs that the Defaults button stores for clocks 1 to 4. No catalogue entry has
// the fourth one.
inline constexpr std::array<const char *, ClockCount> DefaultClockSpecs = {
    "+00:00London", "+01:00Paris", "+09:00Tokyo", "-05:00New York"};

// One entry to write: "Clock1" to "Clock4" and its ClockSpec.
struct ClockSetting
{
    QString name;
    QString clockSpec;

    bool operator==(const ClockSetting &) const = default;
};

// The key selected in each list, clock 1 first; none where the user cleared the selection.
using ClockSelection = std::array<std::optional<QString>, ClockCount>;

// The entries Save writes, in clock order. A list without a selection is left out, so its
// stored value stays as it was.
QList<ClockSetting> SaveSettings(const ClockSelection &selection);

// The entries Defaults writes: the four DefaultClockSpecs, in clock order.
QList<ClockSetting> DefaultSettings();

// Writes the entries one by one, in order, to the "User Clock" section of the file.
void StoreClockSettings(const QString &settingsFile, const QList<ClockSetting> &settings);
