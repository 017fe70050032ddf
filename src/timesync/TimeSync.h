// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"
#include "timesync/TimeServer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>

class QTcpSocket;
class QWidget;
struct NistDaytime;
struct TimeSetResult;

// "Adjust From Internet": asks a time server for the time with the Daytime protocol and
// moves the system clock to it. Everything runs on the GUI thread, driven by the events of
// the main window's socket timeServerSocket.
class TimeSync : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultTimeout{15000};

    // mainWindow owns timeServerSocket and is the parent of the warning box. A given server is
    // asked in place of the one named in the settings file (or TimeServerAddress when none is); a
    // request without an answer after timeout ends.
    TimeSync(const Platform &platform, QWidget *mainWindow, std::optional<TimeServer> server = {},
             std::chrono::milliseconds timeout = DefaultTimeout);
    ~TimeSync() override;

    // Starts a request. One asked while another is under way is refused with a warning box.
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
        Asking,  // connecting or waiting for the answer
        Setting, // the answer is in; the clock is being set
    };

    void onConnected();
    void onReadyRead();
    void onEnded(quint64 request); // the server closed, or the socket reported an error
    void onTimeout();
    void takeAnswer(bool streamEnded);
    void adjust(const NistDaytime &answer);
    void clockSet(const TimeSetResult &result, qint64 stepMs);
    void finish(const QString &status);
    void closeSocket();

    Platform m_platform;
    QWidget *m_mainWindow;
    QPointer<QTcpSocket> m_socket; // timeServerSocket
    std::optional<TimeServer> m_givenServer;
    QTimer m_timeout;
    QElapsedTimer m_sinceRequest;
    QElapsedTimer m_sinceConnected;
    QByteArray m_answer;
    QString m_serverName;
    Phase m_phase = Phase::Idle;
    bool m_syncPending = false;
    quint64 m_request = 0; // counts requests, so a late socket report finds its own
};
