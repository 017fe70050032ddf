// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/NextAlarm.h"

#include "FakeSystemClock.h"
#include "settings/SettingsSnapshot.h"

#include <QTest>
#include <QTimeZone>

// The next alarm of the tray icon's tip.
class TestNextAlarm : public QObject
{
    Q_OBJECT

private slots:
    void next_data();
    void next();
    void foundAgainWhenPassedChangedOrClockWentBack();
    void timeInADaylightSavingGap_data();
    void timeInADaylightSavingGap();
    void line_data();
    void line();
};

namespace {

// en_GB fixes the weekday abbreviations and 24-hour times that the line rows expect.
const QLocale English(QStringLiteral("en_GB"));
// The rows rely only on each pattern behaving as its name says; the all-zero pattern in the last
// next row yields no alarm at all.
const char *const every = "011111111";
const char *const today = "100000000";
const char *const mondays = "001000000";
const char *const weekend = "010000010";

// 2026-01-05 is a Monday.
QDateTime at(int day, int h, int mi, int s = 0)
{
    // Every time in this file is in UTC, and the first argument is the day of the month, so at(5,
    // 7, 0) is Monday at 07:00.
    return QDateTime(QDate(2026, 1, day), QTime(h, mi, s), Qt::UTC);
}

// One alarm section; snooze empty for none.
QByteArray alarm(int slot, const char *days, const char *time, const char *message = "0",
                 const char *snooze = "")
{
    // Builds one settings section as text; for repeating alarms only ATime's time of day counts,
    // as the rows whose date is long past still ring on day 5.
    QByteArray text = "[Alarm" + QByteArray::number(slot) + "]\nATime=" + time + "\nADays=" + days +
                      "\nAMessage=" + message + "\n";
    // An empty snooze leaves the ASnooze key out entirely.
    if (*snooze)
        text += QByteArray("ASnooze=") + snooze + "\n";
    return text;
}

SettingsSnapshot snapshot(const QByteArray &text)
{
    // Wraps the text as a snapshot with status Read, as though it had come from the settings file.
    return SettingsSnapshot(text, SettingsSnapshot::Status::Read);
}

} // namespace

void TestNextAlarm::next_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected"); // invalid: none
    QTest::addColumn<QString>("message");

    // A file with no alarm section finds nothing.
    QTest::newRow("no alarms") << QByteArray("[User Clock]\nCity1=London\n") << at(5, 6, 0)
                               << QDateTime() << "";
    QTest::newRow("every day, later today")
        << alarm(1, every, "2026-01-01 07:00:00") << at(5, 6, 0) << at(5, 7, 0) << "";
    // A now equal to the alarm time still finds that very second, so the search includes now.
    QTest::newRow("every day, this very second")
        << alarm(1, every, "2026-01-01 07:00:00") << at(5, 7, 0) << at(5, 7, 0) << "";
    // From one second before midnight, an alarm at 00:30 falls on the next day, day 6.
    QTest::newRow("every day, across midnight")
        << alarm(1, every, "2026-01-01 00:30:00") << at(5, 23, 59, 59) << at(6, 0, 30) << "";
    // One second after Monday's 07:00 that ring has passed, so the next one is seven days on, day
    // 12.
    QTest::newRow("Mondays, from Monday after the time: next Monday")
        << alarm(1, mondays, "2026-01-01 07:00:00") << at(5, 7, 0, 1) << at(12, 7, 0) << "";
    QTest::newRow("weekend, from Wednesday: Saturday")
        << alarm(1, weekend, "2026-01-01 07:00:00") << at(7, 8, 0) << at(10, 7, 0) << "";
    QTest::newRow("weekend, Saturday night: Sunday")
        << alarm(1, weekend, "2026-01-01 07:00:00") << at(10, 23, 0) << at(11, 7, 0) << "";
    QTest::newRow("today only, to come")
        << alarm(1, today, "2026-01-05 09:15:00") << at(5, 9, 0) << at(5, 9, 15) << "";
    QTest::newRow("today only, past")
        << alarm(1, today, "2026-01-05 09:15:00") << at(5, 9, 16) << QDateTime() << "";
    // A today-only alarm that has passed does not hide slot 2, which rings at 07:00 on day 6.
    QTest::newRow("today only past, every day still to come")
        << alarm(1, today, "2026-01-05 09:15:00") + alarm(2, every, "2026-01-01 07:00:00", "Up")
        << at(5, 9, 16) << at(6, 7, 0) << "Up";
    QTest::newRow("earliest of several, whatever the slot")
        << alarm(1, every, "2026-01-01 22:00:00", "Late") +
               alarm(7, every, "2026-01-01 07:00:00", "Early")
        << at(5, 6, 0) << at(5, 7, 0) << "Early";
    // When two alarms are due in the same second, the lower slot number wins whatever its order in
    // the file.
    QTest::newRow("same second: the lower slot")
        << alarm(4, every, "2026-01-01 07:00:00", "Four") +
               alarm(2, every, "2026-01-01 07:00:00", "Two")
        << at(5, 6, 0) << at(5, 7, 0) << "Two";
    // At 07:05 the snooze at 07:09 comes before slot 1's next ring on day 6 and before slot 2 at
    // 08:00, so the snooze is the answer.
    QTest::newRow("snoozed before its next ring")
        << alarm(1, every, "2026-01-01 07:00:00", "Snoozed", "2026-01-05 07:09:00") +
               alarm(2, every, "2026-01-01 08:00:00", "Other")
        << at(5, 7, 5) << at(5, 7, 9) << "Snoozed";
    // From 06:00 the Monday ring at 07:00 comes before the snooze at 07:09, so the ring wins, with
    // slot 1's message.
    QTest::newRow("snooze later than the next ring")
        << alarm(1, mondays, "2026-01-01 07:00:00", "Snoozed", "2026-01-05 07:09:00") << at(5, 6, 0)
        << at(5, 7, 0) << "Snoozed";
    // The today-only ring at 07:00 has passed, but its pending snooze is still found.
    QTest::newRow("snooze of a today-only alarm that has passed")
        << alarm(1, today, "2026-01-05 07:00:00", "Snoozed", "2026-01-05 07:09:00") << at(5, 7, 5)
        << at(5, 7, 9) << "Snoozed";
    // Once both the ring and the snooze have passed, nothing is left.
    QTest::newRow("snooze passed")
        << alarm(1, today, "2026-01-05 07:00:00", "Snoozed", "2026-01-05 07:09:00") << at(5, 7, 10)
        << QDateTime() << "";
    // An ATime that cannot be read skips that alarm without ending the search.
    QTest::newRow("unreadable time hides no other")
        << alarm(1, every, "half past seven") + alarm(2, every, "2026-01-01 08:00:00", "Ok")
        << at(5, 6, 0) << at(5, 8, 0) << "Ok";
    QTest::newRow("days without a day")
        << alarm(1, "000000000", "2026-01-01 07:00:00") << at(5, 6, 0) << QDateTime() << "";
}

void TestNextAlarm::next()
{
    QFETCH(QByteArray, file);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);
    QFETCH(QString, message);

    NextAlarm next(English);
    const std::optional<UpcomingAlarm> found = next.find(snapshot(file), now);

    QCOMPARE(found.has_value(), expected.isValid());
    if (found) {
        QCOMPARE(found->dueSecond, expected);
        QCOMPARE(found->message, message);
    }
}

// One NextAlarm is reused across calls to show that each answer follows the snapshot and now
// passed in, not an earlier result.
void TestNextAlarm::foundAgainWhenPassedChangedOrClockWentBack()
{
    NextAlarm next(English);
    const SettingsSnapshot first =
        snapshot(alarm(1, every, "2026-01-01 07:00:00") + alarm(2, today, "2026-01-05 06:30:00"));
    // At 06:00 the today-only alarm at 06:30 comes before the daily one at 07:00.
    QCOMPARE(next.find(first, at(5, 6, 0))->dueSecond, at(5, 6, 30));
    QCOMPARE(next.find(first, at(5, 6, 30))->dueSecond, at(5, 6, 30));
    // Its moment has passed.
    QCOMPARE(next.find(first, at(5, 6, 30, 1))->dueSecond, at(5, 7, 0));
    // The clock was set back: the earlier alarm comes again.
    QCOMPARE(next.find(first, at(5, 6, 0))->dueSecond, at(5, 6, 30));
    // The file changed.
    const SettingsSnapshot second = snapshot(alarm(1, every, "2026-01-01 06:10:00"));
    QCOMPARE(next.find(second, at(5, 6, 0))->dueSecond, at(5, 6, 10));
    // An empty snapshot finds no alarm.
    QVERIFY(!next.find(snapshot(QByteArray()), at(5, 6, 0)));
}

// With the zone's rules, an alarm time the clocks going forward pass over is next at the
// first second after the gap, when it rings; other nights and other times are as they are.
void TestNextAlarm::timeInADaylightSavingGap_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected");

    // These values are wall-clock readings in the zone under test, carried as UTC date-times so
    // that no zone conversion shifts them.
    const auto local = [](int month, int day, int h, int mi, int s = 0) {
        return QDateTime(QDate(2026, month, day), QTime(h, mi, s), Qt::UTC);
    };
    // On this Berlin night the clocks jump from 02:00 to 03:00, so an alarm at 02:30 is due at
    // 03:00.
    QTest::newRow("Berlin, in the gap")
        << QByteArray("Europe/Berlin") << QByteArray("2026-01-01 02:30:00") << local(3, 29, 1, 0)
        << local(3, 29, 3, 0);
    QTest::newRow("Berlin, first second of the gap")
        << QByteArray("Europe/Berlin") << QByteArray("2026-01-01 02:00:00") << local(3, 29, 1, 0)
        << local(3, 29, 3, 0);
    // 01:59:59 still exists on that night, so it keeps its own second.
    QTest::newRow("Berlin, last second before the gap")
        << QByteArray("Europe/Berlin") << QByteArray("2026-01-01 01:59:59") << local(3, 29, 1, 0)
        << local(3, 29, 1, 59, 59);
    QTest::newRow("Berlin, the night before")
        << QByteArray("Europe/Berlin") << QByteArray("2026-01-01 02:30:00") << local(3, 28, 1, 0)
        << local(3, 28, 2, 30);
    // In October 02:30 exists, even if it comes twice, so it stays as it is.
    QTest::newRow("Berlin, in the repeated hour")
        << QByteArray("Europe/Berlin") << QByteArray("2026-01-01 02:30:00") << local(10, 25, 1, 0)
        << local(10, 25, 2, 30);
    // New York's gap moves 02:59:59 to 03:00 in the same way.
    QTest::newRow("New York, in the gap")
        << QByteArray("America/New_York") << QByteArray("2026-01-01 02:59:59") << local(3, 8, 1, 0)
        << local(3, 8, 3, 0);
}

void TestNextAlarm::timeInADaylightSavingGap()
{
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, time);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);

    FakeSystemClock clock;
    // find is given the fake clock as its third argument, so the zone's rules come from this clock
    // and not from the machine.
    clock.setZone(QTimeZone(zone));
    clock.setLocal(now);
    NextAlarm next(English);
    const std::optional<UpcomingAlarm> found =
        next.find(snapshot(alarm(1, every, time.constData())), now, &clock);
    QVERIFY(found);
    QCOMPARE(found->dueSecond, expected);
}

void TestNextAlarm::line_data()
{
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // The line is "Next alarm: ", the weekday and HH:mm, then a comma and the message only when
    // the message has visible text.
    QTest::newRow("with a message") << at(5, 7, 0) << "Time to get up"
                                    << "Next alarm: Mon 07:00, Time to get up";
    QTest::newRow("without a message") << at(10, 19, 5) << ""
                                       << "Next alarm: Sat 19:05";
    QTest::newRow("blank message") << at(11, 0, 0) << "  "
                                   << "Next alarm: Sun 00:00";
    // Only the message's first line is shown.
    QTest::newRow("first line only") << at(6, 23, 59) << "Pack\nand go"
                                     << "Next alarm: Tue 23:59, Pack";
    // Forty characters is the most that is kept whole.
    QTest::newRow("forty characters stay")
        << at(7, 7, 0) << QString(40, u'a') << "Next alarm: Wed 07:00, " + QString(40, u'a');
    // Forty-one characters are cut to 39 plus an ellipsis, 40 characters in all.
    QTest::newRow("longer is cut") << at(8, 7, 0) << QString(41, u'b')
                                   << "Next alarm: Thu 07:00, " + QString(39, u'b') + QChar(0x2026);
    // 38 letters plus two emoji make 42 UTF-16 units; a cut at 39 would split the first emoji's
    // surrogate pair, so the cut falls back to 38 before the ellipsis.
    QTest::newRow("never half a character")
        << at(9, 7, 0) << QString(38, u'c') + QStringLiteral("\U0001F600\U0001F600")
        << "Next alarm: Fri 07:00, " + QString(38, u'c') + QChar(0x2026);
}

void TestNextAlarm::line()
{
    QFETCH(QDateTime, due);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    // nextAlarmLine takes an UpcomingAlarm built from the due second and the message.
    QCOMPARE(nextAlarmLine({due, message}, English), expected);
}

QTEST_MAIN(TestNextAlarm)
#include "tst_NextAlarm.moc"
