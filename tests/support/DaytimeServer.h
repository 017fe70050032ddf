// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A NIST Daytime line for the given UTC instant.
QByteArray nistLine(const QDateTime &utc, int health = 0);

// A Daytime server on 127.0.0.1 that answers each connection as the case says.
class DaytimeServer : public QObject
{
public:
    DaytimeServer();
    // How the settings file names this server.
    QString setting() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }
    void send(const QByteArray &data) { clients.last()->write(data); }

    QByteArray answer;             // written as soon as a client connects; none: silent
    bool closeAfterAnswer = false; // close the connection after the answer
    QList<QPointer<QTcpSocket>> clients;

private:
    QTcpServer m_server;
};
