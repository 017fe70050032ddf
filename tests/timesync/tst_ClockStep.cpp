// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/ClockStep.h"

#include "FakeSystemClock.h"

#include <QTest>

#include <deque>

// Qt Test cases for computeClockStep, for formatClockStep and formatClockDistance, and for
// readClockPrecisely, all from timesync/ClockStep.h; data-driven slots pair with their _data()
// tables by name.
class TestClockStep : public QObject
{
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void format_data();
    void format();
    void readPrecisely();
    void readPreciselyAcrossSecondBoundary();
};

namespace {

// Seconds in an hour; the step rows multiply it by 1000 because computeClockStep answers in
// milliseconds.
constexpr qint64 Hour = 3600;

QDateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// A clock whose second begins between the calls that read it.
class SteppingClock final : public SystemClock
{
public:
    // Hands out the queued readings in order, but never removes the last one, so once the queue is
    // down to one entry every further call repeats it. Each reading pairs the stored instant with
    // one three hours earlier, which readPreciselyAcrossSecondBoundary expects as local and UTC.
    ClockReadings read() const override
    {
        const QDateTime at = readings.front();
        if (readings.size() > 1)
            readings.pop_front();
        return {at.addSecs(-3 * 3600), at};
    }
    // Same rule as read(): values are taken in order and the last one repeats for every later
    // call.
    int msecsToNextSecond() const override
    {
        const int value = toNextSecond.front();
        if (toNextSecond.size() > 1)
            toNextSecond.pop_front();
        return value;
    }

    // Mutable because the const overrides consume the queues; each queue needs at least one entry
    // before the clock is read, since front() is taken unchecked.
    mutable std::deque<QDateTime> readings;
    mutable std::deque<int> toNextSecond;
};

} // namespace

// Expected step in milliseconds is serverUtc + halfRoundTrip − machineUtc. For example, "round
// trip carries the server past midnight": 23:59:59 + 1.2 s is 00:00:00.2 next day, and the machine
// at 00:00:00 gives +200. "clock behind, across midnight": 00:00:01 − 23:59:58.5 the day before
// gives +2500.
void TestClockStep::step_data()
{
    QTest::addColumn<QDateTime>("serverUtc");
    QTest::addColumn<qint64>("halfRoundTrip");
    QTest::addColumn<QDateTime>("machineUtc");
    QTest::addColumn<qint64>("step");

    const QDateTime noon = at(2026, 1, 1, 12, 0, 0);
    QTest::newRow("clock right") << noon << qint64(0) << noon << qint64(0);
    QTest::newRow("clock ahead, sub-second")
        << noon << qint64(0) << noon.addMSecs(800) << qint64(-800);
    QTest::newRow("half the round trip added") << noon << qint64(150) << noon << qint64(150);
    QTest::newRow("clock behind, across midnight")
        << at(2026, 1, 2, 0, 0, 1) << qint64(0) << at(2026, 1, 1, 23, 59, 58).addMSecs(500)
        << qint64(2500);
    QTest::newRow("round trip carries the server past midnight")
        << at(2026, 1, 1, 23, 59, 59) << qint64(1200) << at(2026, 1, 2, 0, 0, 0) << qint64(200);
    // 2028 is a leap year, so 23:59:59 on 29 February is one second before 1 March.
    QTest::newRow("leap day") << at(2028, 3, 1, 0, 0, 0) << qint64(0) << at(2028, 2, 29, 23, 59, 59)
                              << qint64(1000);

    // The date counts: the step is never the nearest time of day on another day.
    QTest::newRow("server 12 hours behind")
        << at(2026, 1, 1, 0, 0, 0) << qint64(0) << noon << -12 * Hour * 1000;
    // Thirteen hours ahead stays +13 h; it does not wrap to −11 h on the day before.
    QTest::newRow("server 13 hours ahead")
        << at(2026, 1, 2, 1, 0, 0) << qint64(0) << noon << 13 * Hour * 1000;
    QTest::newRow("server a day ahead, same time of day")
        << at(2026, 1, 2, 12, 0, 0) << qint64(0) << noon << 24 * Hour * 1000;
    // The expected value comes from the real day count, so the leap day in 2028 is included.
    QTest::newRow("server five years ahead")
        << at(2031, 1, 1, 12, 0, 0) << qint64(0) << noon
        << qint64(noon.date().daysTo(QDate(2031, 1, 1))) * 24 * Hour * 1000;
}

void TestClockStep::step()
{
    QFETCH(QDateTime, serverUtc);
    QFETCH(qint64, halfRoundTrip);
    QFETCH(QDateTime, machineUtc);
    QFETCH(qint64, step);

    QCOMPARE(computeClockStep(serverUtc, halfRoundTrip, machineUtc), step);
}

// One decimal and a sign below a minute, then "min s", then "h min". The rounding can carry into
// the next unit: 59960 ms is 59.96 s and rounds to 60.0, shown as "+1 min 0 s". Likewise 3599.6 s
// becomes "+1 h 0 min". A step that rounds to zero, such as −40 ms, shows "+0.0 s". The distance
// is the same text without the sign.
void TestClockStep::format_data()
{
    QTest::addColumn<qint64>("stepMs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("distance");

    QTest::newRow("none") << qint64(0) << QStringLiteral("+0.0 s") << QStringLiteral("0.0 s");
    QTest::newRow("under a twentieth")
        << qint64(-40) << QStringLiteral("+0.0 s") << QStringLiteral("0.0 s");
    QTest::newRow("0.8 s") << qint64(750) << QStringLiteral("+0.8 s") << QStringLiteral("0.8 s");
    QTest::newRow("back 2.5 s") << qint64(-2480) << QStringLiteral("-2.5 s")
                                << QStringLiteral("2.5 s");
    QTest::newRow("59.9 s") << qint64(59940) << QStringLiteral("+59.9 s")
                            << QStringLiteral("59.9 s");
    QTest::newRow("rounds to a minute")
        << qint64(59960) << QStringLiteral("+1 min 0 s") << QStringLiteral("1 min 0 s");
    QTest::newRow("minutes") << qint64(-125400) << QStringLiteral("-2 min 5 s")
                             << QStringLiteral("2 min 5 s");
    QTest::newRow("rounds to an hour")
        << qint64(3599600) << QStringLiteral("+1 h 0 min") << QStringLiteral("1 h 0 min");
    // 8 h 1 min 30 s; the half minute rounds up to 2 min.
    QTest::newRow("hours") << qint64(-(8 * 3600 + 90) * 1000) << QStringLiteral("-8 h 2 min")
                           << QStringLiteral("8 h 2 min");
    QTest::newRow("nearly 12 hours")
        << qint64((12 * 3600 - 1) * 1000) << QStringLiteral("+12 h 0 min")
        << QStringLiteral("12 h 0 min");
}

void TestClockStep::format()
{
    QFETCH(qint64, stepMs);
    QFETCH(QString, text);
    QFETCH(QString, distance);
    QCOMPARE(formatClockStep(stepMs), text);
    QCOMPARE(formatClockDistance(stepMs), distance);
}

// Machine five hours west of UTC: local 21:00:05 on 4 March becomes 02:00:05 UTC on 5 March, so
// the date moves as well.
void TestClockStep::readPrecisely()
{
    FakeSystemClock clock;
    clock.setUtcOffset(-5 * 3600);
    clock.setLocal(2026, 3, 4, 21, 0, 5);

    const ClockReadings now = readClockPrecisely(clock);
    QCOMPARE(now.local, at(2026, 3, 4, 21, 0, 5));
    QCOMPARE(now.utc, at(2026, 3, 5, 2, 0, 5));
}

void TestClockStep::readPreciselyAcrossSecondBoundary()
{
    // 10:00:00.998, the reading of 10:00:00, then 10:00:01.001: the new second began after
    // the reading, so the pair is read again, giving 10:00:01.003 rather than 10:00:00.001.
    SteppingClock clock;
    const QDateTime ten = at(2026, 1, 1, 10, 0, 0);
    // Values are consumed one per call, with the last repeating. The 2 ms before the first reading
    // and the 999 ms after it tell that the second changed between calls, so readClockPrecisely
    // reads again.
    clock.toNextSecond = {2, 999, 998, 997};
    // The second reading, 10:00:01, is what the repeated read returns and then keeps returning.
    clock.readings = {ten, ten.addSecs(1)};

    const ClockReadings now = readClockPrecisely(clock);
    QCOMPARE(now.local, ten.addMSecs(1003));
    QCOMPARE(now.utc, ten.addMSecs(1003).addSecs(-3 * Hour));
}

QTEST_GUILESS_MAIN(TestClockStep)
#include "tst_ClockStep.moc"
