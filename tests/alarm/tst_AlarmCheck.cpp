// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmCheck.h"

#include "settings/Settings.h"

#include <QFile>
#include <QTest>

class TestAlarmCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void due_data();
    void due();
    void scanOrdersByDueSecondThenSlot();
    void scanWithoutSpanOnlyCountsAlarms();
    void scanSkipsUnusedAndForeignSections();
};

namespace {

// 2026-01-05 is a Monday.
QDateTime at(int day, int h, int mi, int s)
{
    return QDateTime(QDate(2026, 1, day), QTime(h, mi, s), Qt::UTC);
}

void store(AlarmSlot slot, const QString &days, const QString &time)
{
    WriteSetting(SettingsPath(), AlarmSection(slot), QStringLiteral("ADays"), days);
    WriteSetting(SettingsPath(), AlarmSection(slot), QStringLiteral("ATime"), time);
}

} // namespace

void TestAlarmCheck::init()
{
    QFile::remove(SettingsPath());
}

void TestAlarmCheck::due_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<QDateTime>("expected"); // invalid: not due

    const QString mon = QStringLiteral("2026-01-05 07:30:00");
    const QDateTime monAt = at(5, 7, 30, 0);

    QTest::newRow("today only, that second") << "100000000" << mon << monAt << monAt << monAt;
    QTest::newRow("today only, a second later")
        << "100000000" << mon << monAt.addSecs(1) << monAt.addSecs(1) << QDateTime();
    QTest::newRow("today only, a second early")
        << "100000000" << mon << monAt.addSecs(-1) << monAt.addSecs(-1) << QDateTime();
    QTest::newRow("today only, next day same time")
        << "100000000" << mon << monAt.addDays(1) << monAt.addDays(1) << QDateTime();
    QTest::newRow("today only, inside a late span")
        << "100000000" << mon << monAt.addSecs(-3) << monAt.addSecs(2) << monAt;
    QTest::newRow("today only, old en_GB value")
        << "100000000"
        << "05/01/2026 07:30:00" << monAt << monAt << monAt;

    QTest::newRow("every day, another date")
        << "011111111" << mon << at(9, 7, 30, 0) << at(9, 7, 30, 0) << at(9, 7, 30, 0);
    QTest::newRow("every day, a date before the stored one")
        << "011111111" << mon << at(1, 7, 30, 0) << at(1, 7, 30, 0) << at(1, 7, 30, 0);
    QTest::newRow("every day, wrong second")
        << "011111111" << mon << at(9, 7, 30, 1) << at(9, 7, 30, 1) << QDateTime();
    QTest::newRow("every day, span over the time")
        << "011111111" << mon << at(9, 7, 29, 58) << at(9, 7, 30, 4) << at(9, 7, 30, 0);
    QTest::newRow("every day, span over midnight")
        << "011111111"
        << "2026-01-05 00:00:01" << at(8, 23, 59, 59) << at(9, 0, 0, 3) << at(9, 0, 0, 1);

    // Monday and Friday: positions 3 and 7.
    const QString monFri = QStringLiteral("001000100");
    QTest::newRow("Mon+Fri on Monday") << monFri << mon << monAt << monAt << monAt;
    QTest::newRow("Mon+Fri on Friday")
        << monFri << mon << at(9, 7, 30, 0) << at(9, 7, 30, 0) << at(9, 7, 30, 0);
    QTest::newRow("Mon+Fri on Tuesday")
        << monFri << mon << at(6, 7, 30, 0) << at(6, 7, 30, 0) << QDateTime();
    QTest::newRow("Mon+Fri on Sunday")
        << monFri << mon << at(4, 7, 30, 0) << at(4, 7, 30, 0) << QDateTime();
    QTest::newRow("Sunday only on Sunday")
        << "010000000" << mon << at(4, 7, 30, 0) << at(4, 7, 30, 0) << at(4, 7, 30, 0);
    QTest::newRow("Saturday only on Saturday")
        << "000000010" << mon << at(10, 7, 30, 0) << at(10, 7, 30, 0) << at(10, 7, 30, 0);
    QTest::newRow("Saturday only on Sunday")
        << "000000010" << mon << at(11, 7, 30, 0) << at(11, 7, 30, 0) << QDateTime();
    QTest::newRow("all seven selected, on Sunday")
        << "011111110" << mon << at(4, 7, 30, 0) << at(4, 7, 30, 0) << at(4, 7, 30, 0);
    QTest::newRow("a 2 at the tested position")
        << "002000000" << mon << monAt << monAt << QDateTime();
    QTest::newRow("no day") << "000000000" << mon << monAt << monAt << QDateTime();
    // Checked late, just after midnight: the weekday is that of the due second.
    QTest::newRow("Thursday only, checked on Friday")
        << "000001000"
        << "2026-01-05 23:59:59" << at(8, 23, 59, 58) << at(9, 0, 0, 2) << at(8, 23, 59, 59);

    QTest::newRow("unreadable time") << "011111111"
                                     << "never" << monAt << monAt << QDateTime();
    QTest::newRow("missing time") << "100000000"
                                  << "unknown" << monAt << monAt << QDateTime();
}

void TestAlarmCheck::due()
{
    QFETCH(QString, mask);
    QFETCH(QString, time);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);
    QFETCH(QDateTime, expected);

    const std::optional<QDateTime> due =
        FirstDueSecond(mask, time, {first, last}, QLocale(QStringLiteral("en_GB")));
    QCOMPARE(due.value_or(QDateTime()), expected);
}

void TestAlarmCheck::scanOrdersByDueSecondThenSlot()
{
    store(2, EveryDayMask, QStringLiteral("2026-01-05 07:30:03"));
    store(5, EveryDayMask, QStringLiteral("2026-01-05 07:30:01"));
    store(9, EveryDayMask, QStringLiteral("2026-01-05 07:30:03"));
    store(11, EveryDayMask, QStringLiteral("2026-01-05 07:31:00")); // outside the span

    const AlarmScan scan =
        ScanAlarms(SettingsPath(), SecondRange{at(6, 7, 30, 0), at(6, 7, 30, 5)});
    QVERIFY(scan.anyAlarmDefined);
    QList<int> order;
    for (const DueAlarm &due : scan.due)
        order << due.slot;
    QCOMPARE(order, (QList<int>{5, 2, 9}));
    QCOMPARE(scan.due.front().dueSecond, at(6, 7, 30, 1));
}

void TestAlarmCheck::scanWithoutSpanOnlyCountsAlarms()
{
    QVERIFY(
        !ScanAlarms(SettingsPath(), SecondRange{at(5, 0, 0, 0), at(5, 0, 0, 0)}).anyAlarmDefined);

    store(20, EveryDayMask, QStringLiteral("2026-01-05 00:00:00"));
    const AlarmScan scan = ScanAlarms(SettingsPath(), std::nullopt);
    QVERIFY(scan.anyAlarmDefined);
    QVERIFY(scan.due.empty());
}

void TestAlarmCheck::scanSkipsUnusedAndForeignSections()
{
    const QString time = QStringLiteral("2026-01-05 07:30:00");
    // Alarm3 has everything but ADays; Alarm21 and Alarm03 are not slots.
    WriteSetting(SettingsPath(), QStringLiteral("Alarm3"), QStringLiteral("ATime"), time);
    store(21, EveryDayMask, time);
    WriteSetting(SettingsPath(), QStringLiteral("Alarm03"), QStringLiteral("ADays"), EveryDayMask);
    WriteSetting(SettingsPath(), QStringLiteral("Alarm03"), QStringLiteral("ATime"), time);

    const AlarmScan scan =
        ScanAlarms(SettingsPath(), SecondRange{at(5, 7, 30, 0), at(5, 7, 30, 0)});
    QVERIFY(!scan.anyAlarmDefined);
    QVERIFY(scan.due.empty());
}

QTEST_GUILESS_MAIN(TestAlarmCheck)
#include "tst_AlarmCheck.moc"
