// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/ClockStep.h"

#include "platform/SystemClock.h"

namespace {

// value brought into [0, MsecsPerDay).
qint64 intoDay(qint64 value)
{
    const qint64 rest = value % MsecsPerDay;
    return rest < 0 ? rest + MsecsPerDay : rest;
}

QString sign(qint64 value)
{
    return value < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

} // namespace

ClockStep computeClockStep(QTime serverUtc, qint64 halfRoundTripMs, qint64 utcMinusLocal,
                           qint64 localNowMs)
{
    const qint64 serverMs = qint64(serverUtc.msecsSinceStartOfDay()) + halfRoundTripMs;
    const qint64 local = intoDay(serverMs - utcMinusLocal * 1000);
    const qint64 step = intoDay(local - localNowMs + MsecsPerDay / 2) - MsecsPerDay / 2;
    return {local, step};
}

QString formatClockStep(qint64 stepMs)
{
    const qint64 tenths = qRound64(double(stepMs) / 100.0);
    if (qAbs(tenths) < 600) {
        const qint64 size = qAbs(tenths);
        return QStringLiteral("%1%2.%3 s").arg(sign(tenths)).arg(size / 10).arg(size % 10);
    }
    const qint64 seconds = qRound64(double(stepMs) / 1000.0);
    if (qAbs(seconds) < 3600) {
        const qint64 size = qAbs(seconds);
        return QStringLiteral("%1%2 min %3 s").arg(sign(seconds)).arg(size / 60).arg(size % 60);
    }
    const qint64 minutes = qAbs(qRound64(double(stepMs) / 60000.0));
    return QStringLiteral("%1%2 h %3 min").arg(sign(stepMs)).arg(minutes / 60).arg(minutes % 60);
}

LocalNow readLocalNow(const SystemClock &clock)
{
    // The reading has whole seconds; the milliseconds come from a second call. When a new
    // second begins between the two, the pair does not fit: read again.
    ClockReadings readings;
    int toNextSecond = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int before = clock.msecsToNextSecond();
        readings = clock.read();
        toNextSecond = clock.msecsToNextSecond();
        if (toNextSecond <= before)
            break;
    }
    const qint64 wholeSeconds = readings.local.time().msecsSinceStartOfDay();
    return {wholeSeconds + (1000 - toNextSecond), readings.local.secsTo(readings.utc)};
}
