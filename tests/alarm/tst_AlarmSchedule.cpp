// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmSchedule.h"

#include "settings/SettingsSnapshot.h"

#include <QTest>

// Data-driven QTest case: each slot named X gets its rows from X_data. The first three pairs test
// firstDueSecond, nextDueSecond and lastDueSecond of one AlarmTiming. The last three run
// AlarmSchedule::dueAlarms over a whole settings text.
class TestAlarmSchedule : public QObject
{
    Q_OBJECT

private slots:
    void due_data();
    void due();
    void nextDue_data();
    void nextDue();
    void lastDue_data();
    void lastDue();
    void dueAlarmsInOrderOfSecondThenSlot();
    void dueAlarmsSkipUnusedAndForeignSections();
    void unreadableAlarmHidesNoOther();
};

namespace {

// 2026-01-05 is a Monday.
QDateTime at(int day, int h, int mi, int s)
{
    // Every day falls in one January, so at(4, ...) is a Sunday, at(6, ...) a Tuesday, at(9, ...)
    // the Friday and at(10, ...) the Saturday. Qt::UTC keeps each value free of the test machine's
    // time zone, so no daylight-saving change can move a second.
    return QDateTime(QDate(2026, 1, day), QTime(h, mi, s), Qt::UTC);
}

// The slots due in the span, in the order given, for a settings file of that text.
QList<AlarmSlot> dueSlots(const QByteArray &fileText, const SecondRange &span,
                          QList<QDateTime> *seconds = nullptr)
{
    // The snapshot is built straight from the text and marked as read without error, so no file on
    // disk takes part.
    const SettingsSnapshot settings(fileText, SettingsSnapshot::Status::Read);
    QList<AlarmSlot> found;
    // The en_GB locale is what lets a day/month/year ATime, such as the older form in due_data, be
    // read.
    AlarmSchedule schedule(QLocale(QStringLiteral("en_GB")));
    // Slots are kept in the order dueAlarms yields them. Nothing here sorts them, so the callers
    // check that order too.
    for (const DueAlarm &due : schedule.dueAlarms(settings, span)) {
        found << due.slot;
        // The default null pointer means the caller wants only the slots. Otherwise each due
        // second is appended in step with its slot.
        if (seconds)
            *seconds << due.dueSecond;
    }
    return found;
}

} // namespace

// Rows for firstDueSecond over the span from first to last, both ends included: a one-second span,
// with first equal to last, is due when it hits the stored second exactly.
void TestAlarmSchedule::due_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<QDateTime>("expected"); // invalid: not due

    // mon is the stored ATime text and monAt the same moment as a QDateTime.
    const QString mon = QStringLiteral("2026-01-05 07:30:00");
    const QDateTime monAt = at(5, 7, 30, 0);

    // With only the first mask position set, the stored date counts as well as the time. One
    // second either side, or the same time a day later, is not due.
    QTest::newRow("today only, that second") << "100000000" << mon << monAt << monAt << monAt;
    QTest::newRow("today only, a second later")
        << "100000000" << mon << monAt.addSecs(1) << monAt.addSecs(1) << QDateTime();
    QTest::newRow("today only, a second early")
        << "100000000" << mon << monAt.addSecs(-1) << monAt.addSecs(-1) << QDateTime();
    QTest::newRow("today only, next day same time")
        << "100000000" << mon << monAt.addDays(1) << monAt.addDays(1) << QDateTime();
    // A span that starts before and ends after the stored second, as when a check runs late,
    // yields the stored second itself, not the start of the span.
    QTest::newRow("today only, inside a late span")
        << "100000000" << mon << monAt.addSecs(-3) << monAt.addSecs(2) << monAt;
    // The older day/month/year form of the same moment is read through the en_GB locale and gives
    // the same result.
    QTest::newRow("today only, old en_GB value")
        << "100000000"
        << "05/01/2026 07:30:00" << monAt << monAt << monAt;

    // Repeating masks take only the time of day from ATime. The stored date does not limit them,
    // so days before it are due as well.
    QTest::newRow("every day, another date")
        << "011111111" << mon << at(9, 7, 30, 0) << at(9, 7, 30, 0) << at(9, 7, 30, 0);
    QTest::newRow("every day, a date before the stored one")
        << "011111111" << mon << at(1, 7, 30, 0) << at(1, 7, 30, 0) << at(1, 7, 30, 0);
    QTest::newRow("every day, wrong second")
        << "011111111" << mon << at(9, 7, 30, 1) << at(9, 7, 30, 1) << QDateTime();
    // The span 07:29:58 to 07:30:04 on the Friday contains 07:30:00, and that second is returned.
    QTest::newRow("every day, span over the time")
        << "011111111" << mon << at(9, 7, 29, 58) << at(9, 7, 30, 4) << at(9, 7, 30, 0);
    // Stored at 00:00:01, the span runs from 23:59:59 the day before to 00:00:03, so the time of
    // day is found on the later date of the span.
    QTest::newRow("every day, span over midnight")
        << "011111111"
        << "2026-01-05 00:00:01" << at(8, 23, 59, 59) << at(9, 0, 0, 3) << at(9, 0, 0, 1);

    // Monday and Friday: positions 3 and 7.
    const QString monFri = QStringLiteral("001000100");
    QTest::newRow("Mon+Fri on Monday") << monFri << mon << monAt << monAt << monAt;
    QTest::newRow("Mon+Fri on Friday")
        << monFri << mon << at(9, 7, 30, 0) << at(9, 7, 30, 0) << at(9, 7, 30, 0);
    // Neither the Tuesday nor the Sunday before is selected by this mask, so there is no due
    // second.
    QTest::newRow("Mon+Fri on Tuesday")
        << monFri << mon << at(6, 7, 30, 0) << at(6, 7, 30, 0) << QDateTime();
    QTest::newRow("Mon+Fri on Sunday")
        << monFri << mon << at(4, 7, 30, 0) << at(4, 7, 30, 0) << QDateTime();
    // These rows put Sunday at mask position 2 and Saturday at position 8.
    QTest::newRow("Sunday only on Sunday")
        << "010000000" << mon << at(4, 7, 30, 0) << at(4, 7, 30, 0) << at(4, 7, 30, 0);
    QTest::newRow("Saturday only on Saturday")
        << "000000010" << mon << at(10, 7, 30, 0) << at(10, 7, 30, 0) << at(10, 7, 30, 0);
    QTest::newRow("Saturday only on Sunday")
        << "000000010" << mon << at(11, 7, 30, 0) << at(11, 7, 30, 0) << QDateTime();
    // Position 9 is 0 here and the Sunday is still due, so the seven weekday positions alone
    // decide.
    QTest::newRow("all seven selected, on Sunday")
        << "011111110" << mon << at(4, 7, 30, 0) << at(4, 7, 30, 0) << at(4, 7, 30, 0);
    // Only the character 1 selects a day. A 2 in the Monday position leaves Monday unselected.
    QTest::newRow("a 2 at the tested position")
        << "002000000" << mon << monAt << monAt << QDateTime();
    // A mask of all zeros is never due.
    QTest::newRow("no day") << "000000000" << mon << monAt << monAt << QDateTime();
    // Checked late, just after midnight: the weekday is that of the due second.
    QTest::newRow("Thursday only, checked on Friday")
        << "000001000"
        << "2026-01-05 23:59:59" << at(8, 23, 59, 58) << at(9, 0, 0, 2) << at(8, 23, 59, 59);

    // An ATime that cannot be read, or an empty one, gives no due second at all.
    QTest::newRow("unreadable time") << "011111111"
                                     << "never" << monAt << monAt << QDateTime();
    QTest::newRow("no time") << "100000000"
                             << "" << monAt << monAt << QDateTime();
}

void TestAlarmSchedule::due()
{
    QFETCH(QString, mask);
    QFETCH(QString, time);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);
    QFETCH(QDateTime, expected);

    // Each row builds its own AlarmTiming, and {first, last} forms the SecondRange.
    const std::optional<QDateTime> due =
        AlarmTiming(mask, time, QLocale(QStringLiteral("en_GB"))).firstDueSecond({first, last});
    // An empty optional becomes an invalid QDateTime, so it compares equal to the table's marker
    // for not due.
    QCOMPARE(due.value_or(QDateTime()), expected);
}

// Rows for nextDueSecond from a given moment, each against the one stored ATime that nextDue sets.
void TestAlarmSchedule::nextDue_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("expected"); // invalid: never again

    // Stored for Monday 2026-01-05 07:30; 2026-01-10 is a Saturday.
    QTest::newRow("today only, before") << "100000000" << at(5, 6, 0, 0) << at(5, 7, 30, 0);
    // A start equal to the due second still returns that second, so the search includes its
    // starting moment.
    QTest::newRow("today only, that second") << "100000000" << at(5, 7, 30, 0) << at(5, 7, 30, 0);
    // One second past the only due moment of a today-only alarm leaves nothing ahead.
    QTest::newRow("today only, passed") << "100000000" << at(5, 7, 30, 1) << QDateTime();
    QTest::newRow("every day, later today") << "011111111" << at(9, 7, 0, 0) << at(9, 7, 30, 0);
    // Once that day's time has passed, an every-day alarm moves to the same time on the next day.
    QTest::newRow("every day, passed today: tomorrow")
        << "011111111" << at(9, 7, 30, 1) << at(10, 7, 30, 0);
    // Half a second after 07:30:00 is already past that due second, so the next one is the
    // following day. The milliseconds are not cut off first.
    QTest::newRow("every day, from a time with milliseconds")
        << "011111111" << at(9, 7, 30, 0).addMSecs(500) << at(10, 7, 30, 0);
    // A Monday-only alarm checked on a Monday after 07:30 is due seven days later.
    QTest::newRow("Mondays, from Monday after the time: next week")
        << "001000000" << at(5, 8, 0, 0) << at(12, 7, 30, 0);
    QTest::newRow("Mondays, from Monday before the time")
        << "001000000" << at(5, 7, 0, 0) << at(5, 7, 30, 0);
    QTest::newRow("Saturdays and Sundays, from Monday")
        << "010000010" << at(5, 8, 0, 0) << at(10, 7, 30, 0);
    // From Saturday 23:00 the next due second is Sunday 07:30, eight and a half hours ahead.
    QTest::newRow("Sundays, from Saturday night")
        << "010000000" << at(10, 23, 0, 0) << at(11, 7, 30, 0);
    QTest::newRow("a mask without days") << "000000000" << at(5, 6, 0, 0) << QDateTime();
}

// The stored ATime is the same for every row. Only the mask and the starting moment vary.
void TestAlarmSchedule::nextDue()
{
    QFETCH(QString, mask);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, expected);

    const AlarmTiming timing(mask, QStringLiteral("2026-01-05 07:30:00"),
                             QLocale(QStringLiteral("en_GB")));
    QCOMPARE(timing.nextDueSecond(from).value_or(QDateTime()), expected);
}

// Rows for lastDueSecond: the latest due second inside the span, both ends included.
void TestAlarmSchedule::lastDue_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<QDateTime>("expected"); // invalid: not due in the span

    // Stored for Monday 2026-01-05 07:30; 2026-01-10 is a Saturday.
    QTest::newRow("today only, inside")
        << "100000000" << at(5, 7, 0, 0) << at(6, 0, 0, 0) << at(5, 7, 30, 0);
    // A due second equal to the span's last second still counts.
    QTest::newRow("today only, at the last second")
        << "100000000" << at(5, 7, 0, 0) << at(5, 7, 30, 0) << at(5, 7, 30, 0);
    QTest::newRow("today only, a second after the span")
        << "100000000" << at(5, 7, 0, 0) << at(5, 7, 29, 59) << QDateTime();
    QTest::newRow("today only, before the span")
        << "100000000" << at(5, 7, 30, 1) << at(6, 0, 0, 0) << QDateTime();
    // The span ends at the midnight that starts day 8, so day 8's 07:30 lies outside. Day 7's
    // 07:30 is the latest of the three inside.
    QTest::newRow("every day over three days: the last")
        << "011111111" << at(5, 0, 0, 0) << at(8, 0, 0, 0) << at(7, 7, 30, 0);
    // Ending one second before 07:30 on day 7 drops that day and leaves day 6.
    QTest::newRow("every day, span ends just before the time")
        << "011111111" << at(5, 0, 0, 0) << at(7, 7, 29, 59) << at(6, 7, 30, 0);
    // A span lying wholly between two neighbouring due seconds holds none.
    QTest::newRow("every day, span starts just after the time")
        << "011111111" << at(5, 7, 30, 1) << at(6, 7, 29, 59) << QDateTime();
    // Both Mondays, at(5, ...) and at(12, ...), lie in the span, and the later one is returned.
    QTest::newRow("Mondays, over two weeks")
        << "001000000" << at(1, 0, 0, 0) << at(15, 0, 0, 0) << at(12, 7, 30, 0);
    QTest::newRow("Mondays, span from Tuesday to Sunday")
        << "001000000" << at(6, 0, 0, 0) << at(11, 23, 59, 59) << QDateTime();
    // A span reaching months back still only needs its latest match: Saturday 07:30, before the
    // span ends at 12:00 that day.
    QTest::newRow("Saturdays and Sundays, a span of months")
        << "010000010" << at(1, 0, 0, 0).addMonths(-3) << at(10, 12, 0, 0) << at(10, 7, 30, 0);
    QTest::newRow("a mask without days")
        << "000000000" << at(1, 0, 0, 0) << at(15, 0, 0, 0) << QDateTime();
}

// The stored time is fixed, as in nextDue, and the span comes from the row.
void TestAlarmSchedule::lastDue()
{
    QFETCH(QString, mask);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);
    QFETCH(QDateTime, expected);

    const AlarmTiming timing(mask, QStringLiteral("2026-01-05 07:30:00"),
                             QLocale(QStringLiteral("en_GB")));
    QCOMPARE(timing.lastDueSecond({first, last}).value_or(QDateTime()), expected);
}

// dueAlarms must sort by due second, and slots sharing a second by slot number, whatever the order
// of sections in the file. The Options section is not an alarm.
void TestAlarmSchedule::dueAlarmsInOrderOfSecondThenSlot()
{
    // Sections in neither slot nor time order; slot 9 and slot 2 are due in the same second.
    const QByteArray text = "[Options]\n"
                            "Clock=1\n"
                            "[Alarm9]\n"
                            "ATime=2026-01-05 07:30:03\n"
                            "ADays=011111111\n"
                            "[Alarm11]\n"
                            "ATime=2026-01-05 07:31:00\n"
                            "ADays=011111111\n"
                            "[Alarm2]\n"
                            "ATime=2026-01-05 07:30:03\n"
                            "ADays=011111111\n"
                            "[Alarm14]\n"
                            "ATime=2026-01-06 07:30:04\n"
                            "ADays=100000000\n"
                            "[Alarm5]\n"
                            "ATime=2026-01-01 07:30:01\n"
                            "ADays=000100000\n";

    QList<QDateTime> seconds;
    // Tuesday 07:30:00 to 07:30:05: slot 11 is due a minute later, slot 5 on Tuesdays.
    QCOMPARE(dueSlots(text, {at(6, 7, 30, 0), at(6, 7, 30, 5)}, &seconds),
             (QList<AlarmSlot>{5, 2, 9, 14}));
    QCOMPARE(seconds, (QList<QDateTime>{at(6, 7, 30, 1), at(6, 7, 30, 3), at(6, 7, 30, 3),
                                        at(6, 7, 30, 4)}));
    // Nothing falls due between 07:30:06 and 07:30:59. Slot 11's 07:31:00 is still one second
    // after the span.
    QCOMPARE(dueSlots(text, {at(6, 7, 30, 6), at(6, 7, 30, 59)}), QList<AlarmSlot>{});
}

// Only a section named by a valid slot number, with an ADays that reads, takes part. Every section
// here would otherwise be due at the Monday 07:30:00.
void TestAlarmSchedule::dueAlarmsSkipUnusedAndForeignSections()
{
    // Alarm3 has everything but ADays, Alarm4's ADays reads as no value; Alarm21, Alarm0
    // and Alarm03 are not slots.
    const QByteArray text = "[Alarm3]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "AMessage=left over\n"
                            "[Alarm4]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=unknown\n"
                            "[Alarm21]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=011111111\n"
                            "[Alarm0]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=011111111\n"
                            "[Alarm03]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=011111111\n"
                            "[Other]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=011111111\n";

    // The one-second span at the time they all share gives no slot.
    QCOMPARE(dueSlots(text, {at(5, 7, 30, 0), at(5, 7, 30, 0)}), QList<AlarmSlot>{});
    // Empty text yields an empty list, not an error.
    QCOMPARE(dueSlots({}, {at(5, 7, 30, 0), at(5, 7, 30, 0)}), QList<AlarmSlot>{});
}

// The broken ones: slot 2's ATime is no date-time, and slot 3 has no ATime. Slot 4's mask does not
// read, and slot 5 names a day February lacks. Slot 6's ADays is empty, so it selects no day.
void TestAlarmSchedule::unreadableAlarmHidesNoOther()
{
    // Each broken alarm sits between two good ones due in the same second.
    const QByteArray text = "[Alarm1]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=011111111\n"
                            "[Alarm2]\n"
                            "ATime=half past seven\n"
                            "ADays=011111111\n"
                            "[Alarm3]\n"
                            "ADays=100000000\n"
                            "[Alarm4]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=not a mask\n"
                            "[Alarm5]\n"
                            "ATime=2026-02-30 07:30:00\n"
                            "ADays=100000000\n"
                            "[Alarm6]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=\n"
                            "AWavFile=x/garbage\n"
                            "[Alarm7]\n"
                            "ATime=2026-01-05 07:30:00\n"
                            "ADays=100000000\n";

    // Only the two readable alarms come back, in slot order.
    QCOMPARE(dueSlots(text, {at(5, 7, 30, 0), at(5, 7, 30, 0)}), (QList<AlarmSlot>{1, 7}));
}

// Runs the slots under a QCoreApplication. The moc include after it is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAlarmSchedule)
#include "tst_AlarmSchedule.moc"
