// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/ClockStep.h"

#include <QCoreApplication>

qint64 computeClockStep(const QDateTime &serverUtc, qint64 halfRoundTripMs,
                        const QDateTime &machineUtc)
{
    return machineUtc.msecsTo(serverUtc) + halfRoundTripMs;
}

QString formatClockStep(qint64 stepMs)
{
    // The sign follows the rounded size, so a step that rounds to nothing reads "+0.0 s".
    const bool back = stepMs < 0 && formatClockDistance(stepMs) != formatClockDistance(0);
    return (back ? QStringLiteral("-") : QStringLiteral("+")) + formatClockDistance(stepMs);
}

QString formatClockDistance(qint64 stepMs)
{
    const qint64 size = qAbs(stepMs);
    const qint64 tenths = qRound64(double(size) / 100.0);
    if (tenths < 600)
        return QCoreApplication::translate("ClockStep", "%1.%2 s", "seconds and tenths")
            .arg(tenths / 10)
            .arg(tenths % 10);
    const qint64 seconds = qRound64(double(size) / 1000.0);
    if (seconds < 3600)
        return QCoreApplication::translate("ClockStep", "%1 min %2 s")
            .arg(seconds / 60)
            .arg(seconds % 60);
    const qint64 minutes = qRound64(double(size) / 60000.0);
    return QCoreApplication::translate("ClockStep", "%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60);
}

ClockReadings readClockPrecisely(const SystemClock &clock)
{
    // When a new second begins between the reading and the milliseconds, the pair does not
    // fit: read again.
    ClockReadings readings;
    int toNextSecond = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int before = clock.msecsToNextSecond();
        readings = clock.read();
        toNextSecond = clock.msecsToNextSecond();
        if (toNextSecond <= before)
            break;
    }
    const int ms = 1000 - toNextSecond;
    return {readings.utc.addMSecs(ms), readings.local.addMSecs(ms)};
}
