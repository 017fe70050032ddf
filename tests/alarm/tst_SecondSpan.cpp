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
};

namespace {

const QDateTime Base(QDate(2026, 1, 1), QTime(12, 0, 0), Qt::UTC);

QString describe(const std::optional<SecondRange> &span)
{
    if (!span)
        return QStringLiteral("-");
    return QStringLiteral("%1-%2").arg(Base.secsTo(span->first)).arg(Base.secsTo(span->last));
}

QString describe(const SecondSpan &span, const std::optional<SecondRange> &checked)
{
    if (!span.skipped())
        return describe(checked);
    return describe(checked) + QStringLiteral(" skipped ") + describe(span.skipped());
}

} // namespace

void TestSecondSpan::spans_data()
{
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first reading") << QList<int>{0} << QStringList{"0-0"};
    QTest::newRow("one tick a second") << QList<int>{0, 1, 2} << QStringList{"0-0", "1-1", "2-2"};
    QTest::newRow("same second twice") << QList<int>{5, 5, 6} << QStringList{"5-5", "-", "6-6"};
    QTest::newRow("held up five seconds")
        << QList<int>{0, 5, 6} << QStringList{"0-0", "1-5", "6-6"};
    QTest::newRow("gap of exactly five minutes")
        << QList<int>{0, 300} << QStringList{"0-0", "1-300"};
    QTest::newRow("suspended longer")
        << QList<int>{0, 301, 302} << QStringList{"0-0", "301-301 skipped 1-300", "302-302"};
    QTest::newRow("suspended three hours")
        << QList<int>{0, 10800} << QStringList{"0-0", "10800-10800 skipped 1-10799"};
    // After a step back the seconds the clock passes again are checked again.
    QTest::newRow("set back one second")
        << QList<int>{10, 9, 10, 11} << QStringList{"10-10", "9-9", "10-10", "11-11"};
    QTest::newRow("set back two minutes")
        << QList<int>{120, 0, 1, 120, 121}
        << QStringList{"120-120", "0-0", "1-1", "2-120", "121-121"};
    QTest::newRow("set back, then on past five minutes")
        << QList<int>{300, 0, 301} << QStringList{"300-300", "0-0", "301-301 skipped 1-300"};
    QTest::newRow("set back more than five minutes")
        << QList<int>{400, 99, 100} << QStringList{"400-400", "99-99", "100-100"};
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
        const std::optional<SecondRange> checked = span.next(Base.addSecs(reading));
        got << describe(span, checked);
    }
    QCOMPARE(got, expected);
}

void TestSecondSpan::ignoresMilliseconds()
{
    SecondSpan span;
    QCOMPARE(describe(span.next(Base.addMSecs(999))), QStringLiteral("0-0"));
    QCOMPARE(describe(span.next(Base.addMSecs(1001))), QStringLiteral("1-1"));
    QCOMPARE(describe(span.next(Base.addMSecs(1999))), QStringLiteral("-"));
    QCOMPARE(describe(span.next(QDateTime())), QStringLiteral("-"));
}

void TestSecondSpan::resetStartsAfresh()
{
    SecondSpan span;
    span.next(Base.addSecs(10));
    span.reset();
    QCOMPARE(describe(span.next(Base.addSecs(5))), QStringLiteral("5-5"));
}

QTEST_GUILESS_MAIN(TestSecondSpan)
#include "tst_SecondSpan.moc"
