// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timesync/TimeServer.h"

#include <QString>

#include <optional>

class SettingsSnapshot;

// The server "Adjust From Internet" asks when the settings name none: NIST's
// time-a-g.nist.gov, 129.6.15.28, port 13.
TimeServer builtInTimeServer();

// What the settings file says about the time server: key "Server" of section "Internet Time",
// written as "host", "host:port", "[IPv6 address]:port" or a bare IPv6 address.
struct TimeServerSetting
{
    std::optional<TimeServer> server; // the server to ask; none when the text names no server
    QString text;                     // the stored text; empty when the built-in server is used
};

// A missing, blank or "unknown" value, and a file that cannot be read, mean the built-in
// server; a value that is no server gives no server and keeps its text for the message.
TimeServerSetting readTimeServerSetting(const SettingsSnapshot &settings);
