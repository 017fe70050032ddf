// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockArithmetic.h"

#include <QString>

#include <array>
#include <optional>

class SettingsFile;
class SettingsSnapshot;

// The text chosen for each world clock, clock 1 first ("+01:00Paris"); none leaves that
// clock as it is stored.
using ChosenClocks = std::array<std::optional<QString>, WorldClockCount>;

// The four world clocks of the settings file: section "User Clock", keys "Clock1" to
// "Clock4", each value a sign, hh:mm and the city ("+01:00Paris").
class WorldClockStore
{
public:
    // The built-in clocks: shown while a clock's key is missing (or holds "unknown"), and
    // stored by the Defaults button of Set User Clock.
    static constexpr std::array<const char *, WorldClockCount> BuiltInClocks = {
        "+00:00London", "+01:00Paris", "+09:00Tokyo", "-05:00New York"};
    // The zones of the system's time-zone database whose time the built-in clocks show.
    static constexpr std::array<const char *, WorldClockCount> BuiltInZones = {
        "Europe/London", "Europe/Paris", "Asia/Tokyo", "America/New_York"};

    // The store writes to this file; it must outlive the store.
    explicit WorldClockStore(SettingsFile &file);

    // The built-in clocks as chosen clocks, all four given.
    static ChosenClocks builtInChoice();

    // The four clocks the snapshot holds, clock 1 first; the built-in clock for each
    // missing key. Each has the zone zoneOf() gives its text.
    WorldClocks read(const SettingsSnapshot &settings) const;

    // The zone of the place a world clock names: a key of the city catalogue's
    // (catalogueZone()) or a built-in clock, stored or not. Empty for any other text, which
    // keeps its stored offset.
    static QByteArray zoneOf(QStringView text);

    // Stores every clock that is given, all in one replacement of the file. False when the
    // file could not be written; it then stays as it was and errorString() says why.
    bool write(const ChosenClocks &clocks);

    // Why the last write failed.
    QString errorString() const;

private:
    SettingsFile &m_file;
};
