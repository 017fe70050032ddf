// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QTcpSocket;
class QWidget;
class SettingsFile;
struct ClockSyncState;
struct NistDaytime;
struct TimeSetResult;

// The status for a request that found no connection to server, or nothing when error is no
// such reason: a name not found, a refused connection, no route to the server.
QString connectionFailureStatus(QAbstractSocket::SocketError error, const QString &server);

// "Adjust From Internet": asks a time server for the time with the Daytime protocol and
// moves the system clock to it. While the system's automatic synchronisation is on, the
// clock is left to it and only the distance to the server is told; a step longer than
// LargeClockStepMs is made only once the user agrees. Everything runs on the GUI thread,
// driven by the events of the main window's socket timeServerSocket and the platform's
// answers.
class TimeSync : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultTimeout{15000};

    // Each request asks the server the settings file names (see readTimeServerSetting), read
    // afresh. mainWindow owns timeServerSocket and is the parent of the question about a
    // large step; a request without an answer after timeout ends.
    TimeSync(const Platform &platform, const SettingsFile &settings, QWidget *mainWindow,
             std::chrono::milliseconds timeout = DefaultTimeout);
    ~TimeSync() override;

    // Starts a request. One asked while another is under way is refused, and the status tells
    // what the earlier one waits for.
    void requestServerTime();
    // Whether the answer that arrives next may set the clock.
    bool syncPending() const { return m_syncPending; }

signals:
    // What the request is doing or how it ended, for the status bar.
    void statusChanged(const QString &text);

private:
    enum class Phase
    {
        Idle,
        Asking,     // connecting or waiting for the answer
        Checking,   // the answer is in; reading whether automatic synchronisation is on
        Confirming, // the user is asked whether to make a large step
        Setting,    // the clock is being set; the desktop may be asking for a password
    };

    void onConnected();
    void onReadyRead();
    // The server closed, or the socket reported an error.
    void onEnded(quint64 request, QAbstractSocket::SocketError error);
    void onTimeout();
    void takeAnswer(bool streamEnded);
    void adjust(const NistDaytime &answer);
    void syncStateRead(const ClockSyncState &state);
    void confirmed(bool yes);
    void setClock();
    void clockSet(const TimeSetResult &result);
    void settled(const QString &status);
    void finish(const QString &status);
    void closeSocket();

    Platform m_platform;
    const SettingsFile &m_settings;
    QWidget *m_mainWindow;
    QPointer<QTcpSocket> m_socket; // timeServerSocket
    QTimer m_timeout;
    QElapsedTimer m_sinceRequest;
    QElapsedTimer m_sinceConnected;
    QByteArray m_answer;
    QString m_serverName;
    qint64 m_stepMs = 0;     // what the answer asks to add to the clock
    QDateTime m_serverLocal; // the server's time as a local reading, when the answer came
    Phase m_phase = Phase::Idle;
    bool m_syncPending = false;
    quint64 m_request = 0; // counts requests, so a late socket report finds its own
};
