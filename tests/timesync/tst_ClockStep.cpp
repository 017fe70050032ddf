// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/ClockStep.h"

#include "FakeSystemClock.h"

#include <QTest>

#include <deque>

class TestClockStep : public QObject
{
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void format_data();
    void format();
    void localNow();
    void localNowAcrossSecondBoundary();
};

namespace {

constexpr qint64 Hour = 3600;

qint64 ms(int h, int m, int s, int milli = 0)
{
    return QTime(h, m, s, milli).msecsSinceStartOfDay();
}

// A clock whose second begins between the calls that read it.
class SteppingClock final : public SystemClock
{
public:
    ClockReadings read() const override
    {
        const QDateTime at = readings.front();
        if (readings.size() > 1)
            readings.pop_front();
        return {at.addSecs(-3 * 3600), at};
    }
    int msecsToNextSecond() const override
    {
        const int value = toNextSecond.front();
        if (toNextSecond.size() > 1)
            toNextSecond.pop_front();
        return value;
    }

    mutable std::deque<QDateTime> readings;
    mutable std::deque<int> toNextSecond;
};

} // namespace

void TestClockStep::step_data()
{
    QTest::addColumn<QTime>("serverUtc");
    QTest::addColumn<qint64>("halfRoundTrip");
    QTest::addColumn<qint64>("utcMinusLocal");
    QTest::addColumn<qint64>("localNow");
    QTest::addColumn<qint64>("localTarget");
    QTest::addColumn<qint64>("step");

    // The three worked examples: UTC+08:00 the same day, UTC+08:00 with UTC a day behind,
    // UTC-05:00 with UTC a day ahead.
    QTest::newRow("UTC+8, same day") << QTime(10, 0, 5) << qint64(0) << -8 * Hour << ms(18, 0, 0)
                                     << ms(18, 0, 5) << qint64(5000);
    QTest::newRow("UTC+8, UTC on the day before")
        << QTime(18, 0, 5) << qint64(0) << -8 * Hour << ms(2, 0, 0) << ms(2, 0, 5) << qint64(5000);
    QTest::newRow("UTC-5, UTC on the day after")
        << QTime(2, 0, 5) << qint64(0) << 5 * Hour << ms(21, 0, 0) << ms(21, 0, 5) << qint64(5000);

    QTest::newRow("clock right") << QTime(12, 0, 0) << qint64(0) << qint64(0) << ms(12, 0, 0)
                                 << ms(12, 0, 0) << qint64(0);
    QTest::newRow("clock ahead, sub-second") << QTime(12, 0, 0) << qint64(0) << qint64(0)
                                             << ms(12, 0, 0, 800) << ms(12, 0, 0) << qint64(-800);
    QTest::newRow("half the round trip added") << QTime(12, 0, 0) << qint64(150) << qint64(0)
                                               << ms(12, 0, 0) << ms(12, 0, 0, 150) << qint64(150);

    // Around midnight the step crosses it instead of moving the clock by most of a day.
    QTest::newRow("clock behind, just before midnight")
        << QTime(0, 0, 1) << qint64(0) << qint64(0) << ms(23, 59, 58, 500) << ms(0, 0, 1)
        << qint64(2500);
    QTest::newRow("clock ahead, just after midnight")
        << QTime(23, 59, 59) << qint64(0) << qint64(0) << ms(0, 0, 1) << ms(23, 59, 59)
        << qint64(-2000);
    QTest::newRow("round trip carries the server past midnight")
        << QTime(23, 59, 59) << qint64(1200) << qint64(0) << ms(0, 0, 0) << ms(0, 0, 0, 200)
        << qint64(200);
    QTest::newRow("local midnight in a zone, clock behind")
        << QTime(5, 0, 3) << qint64(0) << 5 * Hour << ms(23, 59, 58) << ms(0, 0, 3) << qint64(5000);
    QTest::newRow("local midnight in a zone, clock ahead")
        << QTime(15, 59, 58) << qint64(0) << -8 * Hour << ms(0, 0, 3) << ms(23, 59, 58)
        << qint64(-5000);
    QTest::newRow("nearly 12 hours behind")
        << QTime(11, 59, 59) << qint64(0) << qint64(0) << ms(0, 0, 0) << ms(11, 59, 59)
        << (12 * Hour - 1) * 1000;
    QTest::newRow("just over 12 hours behind is ahead")
        << QTime(12, 0, 1) << qint64(0) << qint64(0) << ms(0, 0, 0) << ms(12, 0, 1)
        << -(12 * Hour - 1) * 1000;
    QTest::newRow("exactly 12 hours goes back") << QTime(12, 0, 0) << qint64(0) << qint64(0)
                                                << ms(0, 0, 0) << ms(12, 0, 0) << -12 * Hour * 1000;
}

void TestClockStep::step()
{
    QFETCH(QTime, serverUtc);
    QFETCH(qint64, halfRoundTrip);
    QFETCH(qint64, utcMinusLocal);
    QFETCH(qint64, localNow);
    QFETCH(qint64, localTarget);
    QFETCH(qint64, step);

    const ClockStep result = computeClockStep(serverUtc, halfRoundTrip, utcMinusLocal, localNow);
    QCOMPARE(result.localTimeOfDayMs, localTarget);
    QCOMPARE(result.stepMs, step);
}

void TestClockStep::format_data()
{
    QTest::addColumn<qint64>("stepMs");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << qint64(0) << QStringLiteral("+0.0 s");
    QTest::newRow("under a twentieth") << qint64(-40) << QStringLiteral("+0.0 s");
    QTest::newRow("0.8 s") << qint64(750) << QStringLiteral("+0.8 s");
    QTest::newRow("back 2.5 s") << qint64(-2480) << QStringLiteral("-2.5 s");
    QTest::newRow("59.9 s") << qint64(59940) << QStringLiteral("+59.9 s");
    QTest::newRow("rounds to a minute") << qint64(59960) << QStringLiteral("+1 min 0 s");
    QTest::newRow("minutes") << qint64(-125400) << QStringLiteral("-2 min 5 s");
    QTest::newRow("rounds to an hour") << qint64(3599600) << QStringLiteral("+1 h 0 min");
    QTest::newRow("hours") << qint64(-(8 * 3600 + 90) * 1000) << QStringLiteral("-8 h 2 min");
    QTest::newRow("nearly 12 hours")
        << qint64((12 * 3600 - 1) * 1000) << QStringLiteral("+12 h 0 min");
}

void TestClockStep::format()
{
    QFETCH(qint64, stepMs);
    QFETCH(QString, text);
    QCOMPARE(formatClockStep(stepMs), text);
}

void TestClockStep::localNow()
{
    FakeSystemClock clock;
    clock.setUtcOffset(-5 * 3600);
    clock.setLocal(2026, 3, 4, 21, 0, 5);

    const LocalNow now = readLocalNow(clock);
    QCOMPARE(now.timeOfDayMs, ms(21, 0, 5));
    QCOMPARE(now.utcMinusLocal, 5 * Hour);
}

void TestClockStep::localNowAcrossSecondBoundary()
{
    // 10:00:00.998, the reading of 10:00:00, then 10:00:01.001: the new second began after
    // the reading, so the pair is read again, giving 10:00:01.003 rather than 10:00:00.001.
    SteppingClock clock;
    const QDateTime ten(QDate(2026, 1, 1), QTime(10, 0, 0), Qt::UTC);
    clock.toNextSecond = {2, 999, 998, 997};
    clock.readings = {ten, ten.addSecs(1)};

    const LocalNow now = readLocalNow(clock);
    QCOMPARE(now.timeOfDayMs, ms(10, 0, 1, 3));
    QCOMPARE(now.utcMinusLocal, -3 * Hour);
}

QTEST_GUILESS_MAIN(TestClockStep)
#include "tst_ClockStep.moc"
