// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The Daytime port.
inline constexpr quint16 DaytimePort = 13;

// Where to ask for the time.
struct TimeServer
{
    QString host; // a host name or an address; an IPv6 address without brackets
    quint16 port = DaytimePort;

    friend bool operator==(const TimeServer &, const TimeServer &) = default;
};

// Reads "host", "host:port", "[IPv6 address]", "[IPv6 address]:port" or a bare IPv6 address,
// with blanks around it; port 13 when none is given. Nothing for anything else.
std::optional<TimeServer> parseTimeServer(QStringView text);
