// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"

#include <QTimer>

void FakeSoundPlayer::play(const QString &file)
{
    played.append(file);
    m_playing = true;
}

void FakeSoundPlayer::stop()
{
    ++stops;
    if (!m_playing)
        return;
    m_playing = false;
    QMetaObject::invokeMethod(this, &SoundPlayer::finished, Qt::QueuedConnection);
}

void FakeSoundPlayer::finish()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit finished();
}

bool FakeProcessLauncher::startDetached(const QString &commandLine, QString &whyNot)
{
    if (failing.contains(commandLine)) {
        whyNot = failureReason;
        return false;
    }
    started.append(commandLine);
    return true;
}

void FakeTimeSetter::readSyncState(std::function<void(const ClockSyncState &)> done)
{
    ++syncStateReads;
    done(syncState);
}

void FakeTimeSetter::shiftClock(qint64 microseconds,
                                std::function<void(const TimeSetResult &)> done)
{
    shifts.push_back(microseconds);
    if (done)
        done(result);
}

void FakeDesktopNotifier::notify(const QString &summary, const QString &body, int expireMsecs,
                                 std::function<void()> undelivered)
{
    if (isRunning) {
        sent.push_back({summary, body, expireMsecs});
        return;
    }
    // As over the bus, the failure is told from the event loop.
    QTimer::singleShot(0, [undelivered = std::move(undelivered)] {
        if (undelivered)
            undelivered();
    });
}
