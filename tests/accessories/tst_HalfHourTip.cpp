// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/HalfHourTip.h"

#include "FakeSystemClock.h"

#include <QTest>
#include <QTimeZone>

// When the half-hour tip is due: on the time of day itself, once per full or half hour,
// catching a full or half hour that a late tick stepped over.
class TestHalfHourTip : public QObject
{
    Q_OBJECT

private slots:
    // isTipSecond is judged on the time of day alone; the readings tests below cover the state
    // that HalfHourTip keeps between ticks.
    void tipSecond_data();
    void tipSecond();
    void ticks_data();
    void ticks();
    void everySecondOfADayShowsEachHalfHourOnce();
    void daylightSavingNights_data();
    void daylightSavingNights();
};

namespace {

// Local readings are naive calendar readings carried as Qt::UTC, as the system clock gives them.
QDateTime at(const QString &text)
{
    // Rows with milliseconds, such as "10:30:00.010", need the first format; whole-second rows
    // fail it and fall back to the second. Text that fits neither stays an invalid QDateTime.
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!time.isValid())
        time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

using Readings = QList<QDateTime>;
using Answers = QList<bool>;

} // namespace

// Only a minute of 00 or 30 with a second of 0 is due. A second either side, other quarter or
// ten-minute marks, and an invalid time are not.
void TestHalfHourTip::tipSecond_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("due");

    QTest::newRow("half hour") << QTime(10, 30, 0) << true;
    QTest::newRow("full hour") << QTime(11, 0, 0) << true;
    QTest::newRow("midnight") << QTime(0, 0, 0) << true;
    QTest::newRow("last half hour of the day") << QTime(23, 30, 0) << true;
    QTest::newRow("one second after") << QTime(10, 30, 1) << false;
    QTest::newRow("one second before") << QTime(10, 29, 59) << false;
    QTest::newRow("quarter hour") << QTime(10, 15, 0) << false;
    QTest::newRow("ten minutes") << QTime(10, 10, 0) << false;
    QTest::newRow("invalid") << QTime() << false;
}

void TestHalfHourTip::tipSecond()
{
    QFETCH(QTime, time);
    QFETCH(bool, due);
    QCOMPARE(isTipSecond(time), due);
}

// Each row is a sequence of readings fed to one HalfHourTip, with the expected answer for each.
// 10:30:02 after 10:29:59 is due because the tick stepped over 10:30:00, and 11:02:00 after
// 10:58:30 is still caught up. A jump from 10:29 to 10:36 is too long to count. Once 10:30 has
// been shown, the same half hour is not shown again even if the clock goes back over it, but the
// same time on the next day is. An invalid reading is ignored.
void TestHalfHourTip::ticks_data()
{
    QTest::addColumn<Readings>("readings");
    QTest::addColumn<Answers>("due");

    QTest::newRow("exact half hour") << Readings{at("2026-03-02 10:30:00")} << Answers{true};
    QTest::newRow("exact full hour") << Readings{at("2026-03-02 11:00:00")} << Answers{true};
    QTest::newRow("first tick one second late")
        << Readings{at("2026-03-02 10:30:01")} << Answers{false};
    QTest::newRow("steady ticks") << Readings{at("2026-03-02 10:29:58"), at("2026-03-02 10:29:59"),
                                              at("2026-03-02 10:30:00"), at("2026-03-02 10:30:01")}
                                  << Answers{false, false, true, false};
    QTest::newRow("late tick skips the exact second")
        << Readings{at("2026-03-02 10:29:59"), at("2026-03-02 10:30:02"), at("2026-03-02 10:30:03")}
        << Answers{false, true, false};
    QTest::newRow("held-up tick a few minutes late")
        << Readings{at("2026-03-02 10:58:30"), at("2026-03-02 11:02:00")} << Answers{false, true};
    QTest::newRow("same second twice")
        << Readings{at("2026-03-02 10:30:00"), at("2026-03-02 10:30:00")} << Answers{true, false};
    QTest::newRow("two ticks within one second")
        << Readings{at("2026-03-02 10:30:00.010"), at("2026-03-02 10:30:00.990")}
        << Answers{true, false};
    QTest::newRow("across midnight")
        << Readings{at("2026-03-02 23:59:59"), at("2026-03-03 00:00:03")} << Answers{false, true};
    QTest::newRow("clock set back a little after the tip")
        << Readings{at("2026-03-02 10:30:00"), at("2026-03-02 10:29:58"), at("2026-03-02 10:29:59"),
                    at("2026-03-02 10:30:00"), at("2026-03-02 10:30:01")}
        << Answers{true, false, false, false, false};
    QTest::newRow("clock set back far, same half hour again")
        << Readings{at("2026-03-02 10:30:00"), at("2026-03-02 10:20:00"), at("2026-03-02 10:30:00")}
        << Answers{true, false, false};
    QTest::newRow("same time of day on the next day")
        << Readings{at("2026-03-02 10:30:00"), at("2026-03-03 10:30:00")} << Answers{true, true};
    QTest::newRow("gap longer than the catch-up") // a resumed machine: the half hour is past
        << Readings{at("2026-03-02 10:29:00"), at("2026-03-02 10:36:00")} << Answers{false, false};
    QTest::newRow("invalid reading")
        << Readings{QDateTime(), at("2026-03-02 10:30:00")} << Answers{false, true};
}

// One checker per row, so the state left by each reading carries over to the next reading in the
// same row.
void TestHalfHourTip::ticks()
{
    QFETCH(Readings, readings);
    QFETCH(Answers, due);

    HalfHourTip check;
    Answers answers;
    for (const QDateTime &reading : readings)
        answers.append(check.isDue(reading));
    QCOMPARE(answers, due);
}

// From midnight, one reading per second for 86400 seconds. Steady ticks land on every exact mark,
// so each of the 24 × 2 = 48 half hours shows once and always on its exact second.
void TestHalfHourTip::everySecondOfADayShowsEachHalfHourOnce()
{
    HalfHourTip check;
    const QDateTime start = at("2026-03-02 00:00:00");
    QList<QTime> shown;
    for (int second = 0; second < 24 * 3600; ++second) {
        const QDateTime reading = start.addSecs(second);
        if (check.isDue(reading))
            shown.append(reading.time());
    }
    QCOMPARE(shown.size(), 48);
    for (const QTime &time : shown)
        QVERIFY2(isTipSecond(time), qPrintable(time.toString()));
}

// The fake clock in a real zone, a tick each second through the night's change: the tip shows
// for the half hours the clock really shows, once each; the repeated ones again.
void TestHalfHourTip::daylightSavingNights_data()
{
    // Berlin forward: 00:15 UTC is 01:15 local, and at 01:00 UTC the local clock jumps from
    // 01:59:59 to 03:00:00. So 02:00 and 02:30 never appear, and 03:00:00 is itself due. Berlin
    // back: 23:45 UTC is 01:45 summer time; at 01:00 UTC the clock falls from 02:59:59 back to
    // 02:00:00, so 02:00 and 02:30 show twice. New York back: 04:45 UTC is 00:45 EDT, and the fall
    // at 06:00 UTC repeats 01:00 and 01:30. Each run ends three hours later, at 05:15, 03:45 and
    // 02:45 local.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("startUtc");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("Berlin, forward")
        << QByteArray("Europe/Berlin") << QDateTime(QDate(2026, 3, 29), QTime(0, 15), Qt::UTC)
        << QStringList{"01:30", "03:00", "03:30", "04:00", "04:30", "05:00"};
    QTest::newRow("Berlin, back") << QByteArray("Europe/Berlin")
                                  << QDateTime(QDate(2026, 10, 24), QTime(23, 45), Qt::UTC)
                                  << QStringList{"02:00", "02:30", "02:00",
                                                 "02:30", "03:00", "03:30"};
    QTest::newRow("New York, back")
        << QByteArray("America/New_York") << QDateTime(QDate(2026, 11, 1), QTime(4, 45), Qt::UTC)
        << QStringList{"01:00", "01:30", "01:00", "01:30", "02:00", "02:30"};
}

void TestHalfHourTip::daylightSavingNights()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, startUtc);
    QFETCH(QStringList, shown);

    FakeSystemClock clock;
    // QTimeZone takes an IANA zone id; the fake clock turns each UTC instant into that zone's
    // local reading.
    clock.setZone(QTimeZone(zone));
    clock.setUtc(startUtc);
    HalfHourTip tip;
    QStringList got;
    for (int second = 0; second < 3 * 3600; ++second) {
        // local() is read twice within the same second; it only moves when advance() is called, so
        // both calls give the same reading.
        if (tip.isDue(clock.local()))
            got << clock.local().time().toString(QStringLiteral("HH:mm"));
        clock.advance(1);
    }
    QCOMPARE(got, shown);
}

// No widgets are created, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestHalfHourTip)
#include "tst_HalfHourTip.moc"
