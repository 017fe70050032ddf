// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeServer.h"

#include <QHostAddress>
#include <QUrl>

namespace {

std::optional<quint16> readPort(QStringView text)
{
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int port = text.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

bool isIPv6(QStringView text)
{
    const QHostAddress address(text.toString());
    return address.protocol() == QAbstractSocket::IPv6Protocol;
}

// A host name (international names in their ASCII form) or an IPv4 address: dot-separated
// labels of letters, digits, '-' and '_'.
bool isHostName(QStringView text)
{
    const QByteArray ace = QUrl::toAce(text.toString());
    if (ace.isEmpty() || ace.size() > 253)
        return false;
    for (const QByteArray &label : ace.split('.')) {
        if (label.isEmpty() || label.size() > 63)
            return false;
        for (const char c : label) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                 (c >= '0' && c <= '9') || c == '-' || c == '_';
            if (!allowed)
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<TimeServer> parseTimeServer(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        const QStringView address = text.sliced(1, close - 1);
        const QStringView rest = text.sliced(close + 1);
        if (!isIPv6(address))
            return std::nullopt;
        if (rest.isEmpty())
            return TimeServer{address.toString(), DaytimePort};
        if (!rest.startsWith(u':'))
            return std::nullopt;
        const auto port = readPort(rest.sliced(1));
        if (!port)
            return std::nullopt;
        return TimeServer{address.toString(), *port};
    }

    const qsizetype colons = text.count(u':');
    if (colons > 1) // only an IPv6 address has several; it takes no port without brackets
        return isIPv6(text) ? std::optional(TimeServer{text.toString(), DaytimePort})
                            : std::nullopt;
    QStringView host = text;
    quint16 port = DaytimePort;
    if (colons == 1) {
        const qsizetype colon = text.indexOf(u':');
        const auto given = readPort(text.sliced(colon + 1));
        if (!given)
            return std::nullopt;
        host = text.first(colon);
        port = *given;
    }
    if (!isHostName(host))
        return std::nullopt;
    return TimeServer{host.toString(), port};
}
