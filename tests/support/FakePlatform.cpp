// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"

void FakeSoundPlayer::playToEnd(const QString &file)
{
    played.append(file);
    if (whilePlaying)
        whilePlaying();
    m_clock.advance(secondsPerSound);
}

bool FakeProcessLauncher::startDetached(const QString &commandLine)
{
    if (failing.contains(commandLine))
        return false;
    started.append(commandLine);
    return true;
}

void FakeTimeSetter::shiftClock(qint64 microseconds,
                                std::function<void(const TimeSetResult &)> done)
{
    shifts.push_back(microseconds);
    if (done)
        done(result);
}
