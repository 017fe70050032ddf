// SPDX-License-Identifier: GPL-3.0-or-later
#include "DaytimeServer.h"

QByteArray nistLine(const QDateTime &utc, int health)
{
    const qint64 mjd = utc.date().toJulianDay() - 2400001;
    return QStringLiteral("\n%1 %2 %3 00 0 %4  50.0 UTC(NIST) *\n")
        .arg(mjd, 5, 10, QLatin1Char('0'))
        .arg(utc.toString(QStringLiteral("yy-MM-dd")), utc.toString(QStringLiteral("HH:mm:ss")))
        .arg(health)
        .toLatin1();
}

DaytimeServer::DaytimeServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            clients.append(client);
            if (!answer.isEmpty())
                client->write(answer);
            if (closeAfterAnswer)
                client->disconnectFromHost();
        }
    });
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("cannot listen on 127.0.0.1");
}
