// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/SecondSpan.h"

#include <QTest>

// Each case feeds a run of readings, given in seconds after 2026-01-01 12:00:00, and lists
// the span each one gives back ("first-last", "-" for none), followed by " skipped
// first-last" when the reading jumped over seconds it does not check.
class TestSecondSpan : public QObject
{
    Q_OBJECT

private slots:
    void spans_data();
    void spans();
    void ignoresMilliseconds();
    void resetStartsAfresh();
    void zoneChanges_data();
    void zoneChanges();
};

namespace {

// Every reading is an offset from Base, and describe prints spans as offsets from it as well.
const QDateTime Base(QDate(2026, 1, 1), QTime(12, 0, 0), Qt::UTC);

// Negative offsets keep their minus sign, so the one second 3599 before Base prints as
// "-3599--3599".
QString describe(const std::optional<SecondRange> &span)
{
    if (!span)
        return QStringLiteral("-");
    return QStringLiteral("%1-%2").arg(Base.secsTo(span->first)).arg(Base.secsTo(span->last));
}

// Appends any skipped or repeated span that the SecondSpan holds after the reading just given.
QString describe(const SecondSpan &span, const std::optional<SecondRange> &checked)
{
    QString text = describe(checked);
    if (span.skipped())
        text += QStringLiteral(" skipped ") + describe(span.skipped());
    if (span.repeated())
        text += QStringLiteral(" repeated ") + describe(span.repeated());
    return text;
}

} // namespace

void TestSecondSpan::spans_data()
{
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first reading") << QList<int>{0} << QStringList{"0-0"};
    QTest::newRow("one tick a second") << QList<int>{0, 1, 2} << QStringList{"0-0", "1-1", "2-2"};
    // A second reading in the same second checks nothing new.
    QTest::newRow("same second twice") << QList<int>{5, 5, 6} << QStringList{"5-5", "-", "6-6"};
    // A late reading covers every second since the last one checked, so 0 then 5 checks 1 through
    // 5.
    QTest::newRow("held up five seconds")
        << QList<int>{0, 5, 6} << QStringList{"0-0", "1-5", "6-6"};
    // A gap of exactly 300 seconds is still covered in full; at 301 only the reading's own second
    // is checked, and the rest is reported as skipped.
    QTest::newRow("gap of exactly five minutes")
        << QList<int>{0, 300} << QStringList{"0-0", "1-300"};
    QTest::newRow("suspended longer")
        << QList<int>{0, 301, 302} << QStringList{"0-0", "301-301 skipped 1-300", "302-302"};
    QTest::newRow("suspended three hours")
        << QList<int>{0, 10800} << QStringList{"0-0", "10800-10800 skipped 1-10799"};
    // After a step back the seconds the clock passes again are checked again.
    QTest::newRow("set back one second")
        << QList<int>{10, 9, 10, 11} << QStringList{"10-10", "9-9", "10-10", "11-11"};
    // After stepping back to 0 and 1, the reading at 120 checks 2 through 120 again, because the
    // clock has passed those seconds a second time.
    QTest::newRow("set back two minutes")
        << QList<int>{120, 0, 1, 120, 121}
        << QStringList{"120-120", "0-0", "1-1", "2-120", "121-121"};
    // From 0, a reading at 301 is a gap of more than 300 seconds, so 1 through 300 are skipped
    // even though they were checked before the step back.
    QTest::newRow("set back, then on past five minutes")
        << QList<int>{300, 0, 301} << QStringList{"300-300", "0-0", "301-301 skipped 1-300"};
    QTest::newRow("set back more than five minutes")
        << QList<int>{400, 99, 100} << QStringList{"400-400", "99-99", "100-100"};
    // Base is noon, so 43199 is one second before midnight, and 43200 through 43202 are covered
    // like any other short gap.
    QTest::newRow("over midnight")
        << QList<int>{43199, 43202} << QStringList{"43199-43199", "43200-43202"};
}

void TestSecondSpan::spans()
{
    QFETCH(QList<int>, readings);
    QFETCH(QStringList, expected);

    SecondSpan span;
    QStringList got;
    for (int reading : readings) {
        // This overload takes a single date-time; zoneChanges gives the UTC and local readings
        // together.
        const std::optional<SecondRange> checked = span.next(Base.addSecs(reading));
        got << describe(span, checked);
    }
    QCOMPARE(got, expected);
}

void TestSecondSpan::ignoresMilliseconds()
{
    SecondSpan span;
    // Readings are cut to whole seconds: 999 ms is second 0, 1001 and 1999 ms are both second 1,
    // and an invalid date-time gives nothing.
    QCOMPARE(describe(span.next(Base.addMSecs(999))), QStringLiteral("0-0"));
    QCOMPARE(describe(span.next(Base.addMSecs(1001))), QStringLiteral("1-1"));
    QCOMPARE(describe(span.next(Base.addMSecs(1999))), QStringLiteral("-"));
    QCOMPARE(describe(span.next(QDateTime())), QStringLiteral("-"));
}

void TestSecondSpan::resetStartsAfresh()
{
    SecondSpan span;
    span.next(Base.addSecs(10));
    // After reset, a reading of 5 gives 5-5, as a first reading does.
    span.reset();
    QCOMPARE(describe(span.next(Base.addSecs(5))), QStringLiteral("5-5"));
}

// Both readings: each "utc+offset" in seconds after Base, the local reading being their sum.
void TestSecondSpan::zoneChanges_data()
{
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no change") << QStringList{"0+3600", "1+3600"}
                               << QStringList{"3600-3600", "3601-3601"};
    // UTC moves one second while local time jumps an hour, so all of local 1 through 3601 is
    // checked, with nothing skipped.
    QTest::newRow("forward an hour")
        << QStringList{"0+0", "1+3600", "2+3600"} << QStringList{"0-0", "1-3601", "3602-3602"};
    // Ten UTC seconds late, the span still covers local 1 through 3610.
    QTest::newRow("forward an hour, ticked late")
        << QStringList{"0+0", "10+3600"} << QStringList{"0-0", "1-3610"};
    QTest::newRow("forward half an hour")
        << QStringList{"0+0", "1+1800"} << QStringList{"0-0", "1-1801"};
    // Local time falls behind the last second checked, so nothing is checked and the seconds are
    // reported as repeated.
    QTest::newRow("back an hour") << QStringList{"0+0", "1-3600", "2-3600"}
                                  << QStringList{"0-0", "- repeated -3599--3599",
                                                 "- repeated -3598--3598"};
    // Each five-minute reading reports the repeated seconds since the one before; the reading at
    // local 0 ends that span at 0, and local 1 is past the last second checked, so it is checked
    // again.
    QTest::newRow("back half an hour, ticked every five minutes")
        << QStringList{"0+0",       "1-1800",    "301-1800",  "601-1800", "901-1800",
                       "1201-1800", "1501-1800", "1800-1800", "1801-1800"}
        << QStringList{"0-0",
                       "- repeated -1799--1799",
                       "- repeated -1798--1499",
                       "- repeated -1498--1199",
                       "- repeated -1198--899",
                       "- repeated -898--599",
                       "- repeated -598--299",
                       "- repeated -298-0",
                       "1-1"};
    // A late reading at local 2 is past the last second checked, 0, so 1 and 2 are checked and
    // nothing is repeated.
    QTest::newRow("back an hour, late past the last second checked")
        << QStringList{"0+0", "1-3600", "3602-3600"}
        << QStringList{"0-0", "- repeated -3599--3599", "1-2"};
    // Moved by hand: as without the UTC reading.
    QTest::newRow("clock set forward on the night")
        << QStringList{"0+0", "3601+0"} << QStringList{"0-0", "3601-3601 skipped 1-3600"};
    // UTC itself goes back, so the step is treated as a hand change: local -4200 is checked on its
    // own, with nothing repeated.
    QTest::newRow("clock set back after the change")
        << QStringList{"0+0", "1-3600", "-600-3600"}
        << QStringList{"0-0", "- repeated -3599--3599", "-4200--4200"};
    // A six-hour zone jump is not covered like the one-hour change: local 1 through 21600 are
    // reported as skipped.
    QTest::newRow("zone moved six hours on")
        << QStringList{"0+0", "1+21600"} << QStringList{"0-0", "21601-21601 skipped 1-21600"};
    // A six-hour step back is checked like a plain step back, with no repeated span.
    QTest::newRow("zone moved six hours back")
        << QStringList{"0+0", "1-21600", "2-21600"}
        << QStringList{"0-0", "-21599--21599", "-21598--21598"};
}

void TestSecondSpan::zoneChanges()
{
    QFETCH(QStringList, readings);
    QFETCH(QStringList, expected);

    SecondSpan span;
    QStringList got;
    for (const QString &reading : readings) {
        // The split falls at the last '+' or '-', so a leading minus stays with the UTC part:
        // "-600-3600" splits into "-600" and "-3600".
        const qsizetype sign = qMax(reading.lastIndexOf(u'+'), reading.lastIndexOf(u'-'));
        const QDateTime utc = Base.addSecs(reading.left(sign).toInt());
        const QDateTime local = utc.addSecs(reading.mid(sign).toInt());
        // ClockReadings hands over the UTC and local readings together.
        got << describe(span, span.next(ClockReadings{utc, local}));
    }
    QCOMPARE(got, expected);
}

QTEST_GUILESS_MAIN(TestSecondSpan)
#include "tst_SecondSpan.moc"
