// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QTcpSocket;
class QWidget;
class SettingsFile;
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

    // Each request asks the server the settings file names (see readTimeServerSetting), read
    // afresh. mainWindow owns timeServerSocket and is the parent of the warning box; a request
    // without an answer after timeout ends.
    TimeSync(const Platform &platform, const SettingsFile &settings, QWidget *mainWindow,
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
    const SettingsFile &m_settings;
    QWidget *m_mainWindow;
    QPointer<QTcpSocket> m_socket; // timeServerSocket
    QTimer m_timeout;
    QElapsedTimer m_sinceRequest;
    QElapsedTimer m_sinceConnected;
    QByteArray m_answer;
    QString m_serverName;
    Phase m_phase = Phase::Idle;
    bool m_syncPending = false;
    quint64 m_request = 0; // counts requests, so a late socket report finds its own
};
