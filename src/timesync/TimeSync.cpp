// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeSync.h"

#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/TimeSetter.h"
#include "settings/SettingsFile.h"
#include "timesync/ClockStep.h"
#include "timesync/DaytimeAnswer.h"
#include "timesync/TimeServerSetting.h"

#include <QTcpSocket>
#include <QWidget>

TimeSync::TimeSync(const Platform &platform, const SettingsFile &settings, QWidget *mainWindow,
                   std::chrono::milliseconds timeout)
    : QObject(mainWindow), m_platform(platform), m_settings(settings), m_mainWindow(mainWindow)
{
    m_socket = new QTcpSocket(mainWindow ? static_cast<QObject *>(mainWindow) : this);
    m_socket->setObjectName(QStringLiteral("timeServerSocket"));
    // Nothing longer than one answer is ever kept, however much a server sends.
    m_socket->setReadBufferSize(MaxDaytimeAnswer + 1);

    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeout);
    connect(&m_timeout, &QTimer::timeout, this, &TimeSync::onTimeout);

    connect(m_socket, &QTcpSocket::connected, this, &TimeSync::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &TimeSync::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { onEnded(m_request); });
    // An error may be reported from inside connectToHost() or abort(); it is handled once the
    // socket is back in the event loop, and only while the request it belongs to runs.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        QMetaObject::invokeMethod(
            this, [this, request = m_request] { onEnded(request); }, Qt::QueuedConnection);
    });
}

TimeSync::~TimeSync()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void TimeSync::requestServerTime()
{
    if (m_phase != Phase::Idle) {
        // The socket is still busy with the earlier request, which goes on.
        m_platform.messages.warning(
            m_mainWindow, tr("Error"),
            tr("Connect To Time Server Failed. The most probable cause of this error is that you "
               "are not connected to the Internet. Please Check Internet."));
        return;
    }

    const TimeServerSetting setting = readTimeServerSetting(m_settings.read());
    if (!setting.server) {
        emit statusChanged(
            tr("The time server \"%1\" named in the settings is not valid").arg(setting.text));
        return;
    }
    const TimeServer server = *setting.server;

    // Whatever an earlier exchange left open, connected or in error is closed first.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();

    ++m_request;
    m_phase = Phase::Asking;
    m_syncPending = true;
    m_answer.clear();
    m_serverName = server.host;
    m_sinceConnected.invalidate();
    m_sinceRequest.start();
    m_timeout.start();
    emit statusChanged(tr("Asking %1 for the time...").arg(m_serverName));
    m_socket->connectToHost(server.host, server.port);
}

void TimeSync::onConnected()
{
    // The answer's round trip is counted from here: the server sends its line as soon as it
    // has taken the connection, so the name look-up and the handshake stay out of it.
    if (m_phase == Phase::Asking)
        m_sinceConnected.start();
}

void TimeSync::onReadyRead()
{
    if (m_phase != Phase::Asking) {
        // Nobody asked: read, drop, close.
        m_socket->readAll();
        closeSocket();
        return;
    }
    takeAnswer(false);
}

void TimeSync::onEnded(quint64 request)
{
    if (m_phase != Phase::Asking || request != m_request)
        return;
    takeAnswer(true);
}

void TimeSync::onTimeout()
{
    if (m_phase != Phase::Asking)
        return;
    finish(m_answer.isEmpty() ? tr("No answer from the time server")
                              : tr("The time server's answer was not usable"));
}

void TimeSync::takeAnswer(bool streamEnded)
{
    const qint64 room = MaxDaytimeAnswer + 1 - m_answer.size();
    if (room > 0 && m_socket->bytesAvailable() > 0)
        m_answer += m_socket->read(room);

    if (m_answer.size() > MaxDaytimeAnswer) {
        finish(tr("The time server's answer was not usable"));
        return;
    }
    if (!streamEnded && !daytimeLineEnded(m_answer))
        return; // the rest of the line is still on its way
    if (m_answer.isEmpty()) {
        finish(tr("No answer from the time server"));
        return;
    }
    const auto answer = parseNistDaytime(m_answer);
    if (!answer) {
        finish(tr("The time server's answer was not usable"));
        return;
    }
    adjust(*answer);
}

void TimeSync::adjust(const NistDaytime &answer)
{
    const QElapsedTimer &onTheWay = m_sinceConnected.isValid() ? m_sinceConnected : m_sinceRequest;
    const qint64 halfRoundTrip = onTheWay.elapsed() / 2;
    const LocalNow now = readLocalNow(m_platform.clock);
    const ClockStep step =
        computeClockStep(answer.time, halfRoundTrip, now.utcMinusLocal, now.timeOfDayMs);

    // The exchange is over before the clock is touched; the setter may answer at once.
    m_phase = Phase::Setting;
    m_syncPending = false;
    m_timeout.stop();
    closeSocket();

    QPointer<TimeSync> self(this);
    m_platform.timeSetter.shiftClock(step.stepMs * 1000, [self, step](const TimeSetResult &result) {
        if (self)
            self->clockSet(result, step.stepMs);
    });
}

void TimeSync::clockSet(const TimeSetResult &result, qint64 stepMs)
{
    m_phase = Phase::Idle;
    switch (result.outcome) {
    case TimeSetResult::Outcome::Done:
        emit statusChanged(
            tr("Clock adjusted by %1 from %2").arg(formatClockStep(stepMs), m_serverName));
        return;
    case TimeSetResult::Outcome::NotPermitted:
        emit statusChanged(tr("Could not set the clock: no permission"));
        return;
    case TimeSetResult::Outcome::AutomaticSyncActive:
        emit statusChanged(tr("Could not set the clock: automatic time synchronisation is on"));
        return;
    case TimeSetResult::Outcome::Failed:
        break;
    }
    emit statusChanged(result.detail.isEmpty()
                           ? tr("Could not set the clock")
                           : tr("Could not set the clock: %1").arg(result.detail));
}

void TimeSync::finish(const QString &status)
{
    m_phase = Phase::Idle;
    m_syncPending = false;
    m_timeout.stop();
    closeSocket();
    emit statusChanged(status);
}

void TimeSync::closeSocket()
{
    m_answer.clear();
    if (m_socket)
        m_socket->abort();
}
