// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeSync.h"

#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/TimeSetter.h"
#include "settings/SettingsFile.h"
#include "timesync/ClockStep.h"
#include "timesync/DaytimeAnswer.h"
#include "timesync/TimeServerSetting.h"

#include <QLocale>
#include <QTcpSocket>
#include <QWidget>

namespace {

// How far the clock is from the server while automatic synchronisation looks after it.
QString automaticSyncStatus(qint64 stepMs, bool synchronized)
{
    const QString distance = formatClockDistance(stepMs);
    const QString where =
        distance == formatClockDistance(0)
            ? TimeSync::tr("The clock agrees with the time server")
            : (stepMs < 0 ? TimeSync::tr("The clock is %1 ahead of the time server")
                          : TimeSync::tr("The clock is %1 behind the time server"))
                  .arg(distance);
    return synchronized
               ? TimeSync::tr("%1; automatic time synchronisation keeps it right").arg(where)
               : TimeSync::tr("%1; automatic time synchronisation is on, so it was not set")
                     .arg(where);
}

QString unavailableStatus()
{
    return TimeSync::tr("Could not set the clock: the system's time service is not there");
}

QString failureStatus(const QString &detail)
{
    return detail.isEmpty() ? TimeSync::tr("Could not set the clock")
                            : TimeSync::tr("Could not set the clock: %1").arg(detail);
}

} // namespace

QString connectionFailureStatus(QAbstractSocket::SocketError error, const QString &server)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return TimeSync::tr("The time server %1 was not found; check its name and the network")
            .arg(server);
    case QAbstractSocket::ConnectionRefusedError:
        return TimeSync::tr("The time server %1 refused the connection").arg(server);
    case QAbstractSocket::NetworkError:
        return TimeSync::tr("No network route to the time server %1").arg(server);
    default:
        return {};
    }
}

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
    connect(m_socket, &QTcpSocket::disconnected, this,
            [this] { onEnded(m_request, QAbstractSocket::RemoteHostClosedError); });
    // An error may be reported from inside connectToHost() or abort(); it is handled once the
    // socket is back in the event loop, and only while the request it belongs to runs.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        QMetaObject::invokeMethod(
            this, [this, request = m_request, error] { onEnded(request, error); },
            Qt::QueuedConnection);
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
    // The earlier request goes on; the status says what it waits for.
    switch (m_phase) {
    case Phase::Idle:
        break;
    case Phase::Asking:
        emit statusChanged(tr("Still asking %1 for the time...").arg(m_serverName));
        return;
    case Phase::Checking:
    case Phase::Setting:
        emit statusChanged(
            tr("Still setting the clock; the system may be waiting for your password"));
        return;
    case Phase::Confirming:
        emit statusChanged(tr("Waiting for your answer about setting the clock"));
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

void TimeSync::onEnded(quint64 request, QAbstractSocket::SocketError error)
{
    if (m_phase != Phase::Asking || request != m_request)
        return;
    const QString failure = connectionFailureStatus(error, m_serverName);
    if (!failure.isEmpty() && m_answer.isEmpty() && m_socket->bytesAvailable() == 0) {
        finish(failure);
        return;
    }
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
    const ClockReadings now = readClockPrecisely(m_platform.clock);
    const QDateTime serverUtc(answer.date, answer.time, Qt::UTC);
    m_stepMs = computeClockStep(serverUtc, halfRoundTrip, now.utc);
    m_serverLocal = now.local.addMSecs(m_stepMs);

    // The exchange is over before the system is asked; it may answer at once.
    m_phase = Phase::Checking;
    m_syncPending = false;
    m_timeout.stop();
    closeSocket();

    QPointer<TimeSync> self(this);
    m_platform.timeSetter.readSyncState([self](const ClockSyncState &state) {
        if (self)
            self->syncStateRead(state);
    });
}

void TimeSync::syncStateRead(const ClockSyncState &state)
{
    switch (state.outcome) {
    case ClockSyncState::Outcome::Known:
        break;
    case ClockSyncState::Outcome::Unavailable:
        settled(unavailableStatus());
        return;
    case ClockSyncState::Outcome::Failed:
        settled(failureStatus(state.detail));
        return;
    }
    if (state.automatic) {
        settled(automaticSyncStatus(m_stepMs, state.synchronized));
        return;
    }
    if (qAbs(m_stepMs) <= LargeClockStepMs) {
        setClock();
        return;
    }

    m_phase = Phase::Confirming;
    emit statusChanged(tr("Waiting for your answer about setting the clock"));
    const QLocale locale;
    const QString serverTime = locale.toString(m_serverLocal.date(), QLocale::LongFormat) +
                               QLatin1Char(' ') +
                               locale.toString(m_serverLocal.time(), QLocale::ShortFormat);
    QPointer<TimeSync> self(this);
    m_platform.messages.question(
        m_mainWindow, tr("Set the Clock"),
        tr("The time server %1 gives %2.\n\nSetting the clock to it moves it by %3. Set the "
           "clock?")
            .arg(m_serverName, serverTime, formatClockStep(m_stepMs)),
        [self](bool yes) {
            if (self)
                self->confirmed(yes);
        });
}

void TimeSync::confirmed(bool yes)
{
    if (yes)
        setClock();
    else
        settled(tr("The clock was not set"));
}

void TimeSync::setClock()
{
    m_phase = Phase::Setting;
    emit statusChanged(tr("Setting the clock; the system may ask for your password..."));
    QPointer<TimeSync> self(this);
    m_platform.timeSetter.shiftClock(m_stepMs * 1000, [self](const TimeSetResult &result) {
        if (self)
            self->clockSet(result);
    });
}

void TimeSync::clockSet(const TimeSetResult &result)
{
    switch (result.outcome) {
    case TimeSetResult::Outcome::Done:
        settled(tr("Clock adjusted by %1 from %2").arg(formatClockStep(m_stepMs), m_serverName));
        return;
    case TimeSetResult::Outcome::NotPermitted:
        settled(tr("Could not set the clock: no permission"));
        return;
    case TimeSetResult::Outcome::Cancelled:
        settled(tr("The clock was not set: the password prompt was cancelled"));
        return;
    case TimeSetResult::Outcome::AutomaticSyncActive:
        settled(tr("Could not set the clock: automatic time synchronisation is on"));
        return;
    case TimeSetResult::Outcome::Unavailable:
        settled(unavailableStatus());
        return;
    case TimeSetResult::Outcome::Failed:
        break;
    }
    settled(failureStatus(result.detail));
}

void TimeSync::settled(const QString &status)
{
    m_phase = Phase::Idle;
    emit statusChanged(status);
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
