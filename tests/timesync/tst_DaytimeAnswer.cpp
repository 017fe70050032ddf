// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/DaytimeAnswer.h"

#include <QTest>

// Qt Test cases for parseNistDaytime, which turns a received NIST Daytime answer into a date and
// time, and for daytimeLineEnded, which tells whether the answer is complete.
class TestDaytimeAnswer : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void lineEnded_data();
    void lineEnded();
};

// An answer is a line feed, day number, yy-MM-dd, HH:mm:ss, two status digits, a health digit, the
// advance, "UTC(NIST)" and "*". The rows show the day number must agree with the date: 53050 goes
// with 2004-02-15, and 53051 is refused. Two-digit years read as 1993 for 93 and 2025 for 25.
void TestDaytimeAnswer::parse_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QDate>("date"); // invalid: no usable answer
    QTest::addColumn<QTime>("time");

    const QDate none;
    const QTime noTime;
    const QDate feb15(2004, 2, 15);
    const QTime t102332(10, 23, 32);

    QTest::newRow("NIST line") << QByteArray("\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\n")
                               << feb15 << t102332;
    // The advance may be padded with a second blank. A year of 93 lands in the last century, not
    // in 2093.
    QTest::newRow("padded advance, last century")
        << QByteArray("\n49010 93-01-23 22:01:22 00 0 0  50.0 UTC(NIST) *\n") << QDate(1993, 1, 23)
        << QTime(22, 1, 22);
    // A blank after "*" and a CR before the line feed are both accepted.
    QTest::newRow("blank after the marker, CR LF")
        << QByteArray("\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) * \r\n") << feb15
        << t102332;
    // A missing final line feed is still accepted; the caller passes such an answer once the
    // server has closed.
    QTest::newRow("server closed before the line end")
        << QByteArray("\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *") << feb15 << t102332;
    // Nonzero values in the two digits before health do not make the answer unusable.
    QTest::newRow("summer time, leap second announced")
        << QByteArray("\n61000 25-11-21 00:00:00 50 1 0 50.0 UTC(NIST) *\n") << QDate(2025, 11, 21)
        << QTime(0, 0, 0);
    QTest::newRow("last second of the day")
        << QByteArray("\n61040 25-12-31 23:59:59 00 0 0 50.0 UTC(NIST) *\n") << QDate(2025, 12, 31)
        << QTime(23, 59, 59);

    // From here on every row must be refused; the invalid date and time in the expected columns
    // mean no value.
    QTest::newRow("empty") << QByteArray() << none << noTime;
    QTest::newRow("only the time fields")
        << QByteArray("\n53050 04-02-15 10:23:32") << none << noTime;
    QTest::newRow("cut after the health digit")
        << QByteArray("\n53050 04-02-15 10:23:32 00 0 0") << none << noTime;
    QTest::newRow("no leading line feed")
        << QByteArray("53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\n") << none << noTime;
    // Only health 0 is accepted; 1 and 4 are both refused.
    QTest::newRow("health 1") << QByteArray("\n53050 04-02-15 10:23:32 00 0 1 909.7 UTC(NIST) *\n")
                              << none << noTime;
    QTest::newRow("health 4") << QByteArray("\n53050 04-02-15 10:23:32 00 0 4 909.7 UTC(NIST) *\n")
                              << none << noTime;
    QTest::newRow("day number one off")
        << QByteArray("\n53051 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\n") << none << noTime;
    QTest::newRow("no such date") << QByteArray(
                                         "\n53065 04-02-30 10:23:32 00 0 0 909.7 UTC(NIST) *\n")
                                  << none << noTime;
    QTest::newRow("hour 24") << QByteArray("\n53050 04-02-15 24:00:00 00 0 0 909.7 UTC(NIST) *\n")
                             << none << noTime;
    QTest::newRow("minute 60") << QByteArray("\n53050 04-02-15 10:60:00 00 0 0 909.7 UTC(NIST) *\n")
                               << none << noTime;
    // 23:59:60 is refused, since QTime cannot hold a 60th second.
    QTest::newRow("leap second") << QByteArray(
                                        "\n53050 04-02-15 23:59:60 00 0 0 909.7 UTC(NIST) *\n")
                                 << none << noTime;
    QTest::newRow("letter in the time")
        << QByteArray("\n53050 04-02-15 1O:23:32 00 0 0 909.7 UTC(NIST) *\n") << none << noTime;
    QTest::newRow("sign in the day number")
        << QByteArray("\n+3050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\n") << none << noTime;
    QTest::newRow("dots in the time")
        << QByteArray("\n53050 04-02-15 10.23.32 00 0 0 909.7 UTC(NIST) *\n") << none << noTime;
    // Fields sit at fixed places, so one extra blank after the day number is enough to refuse the
    // line.
    QTest::newRow("fields shifted by a blank")
        << QByteArray("\n53050  04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\n") << none << noTime;
    QTest::newRow("no on-time marker")
        << QByteArray("\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST)\n") << none << noTime;
    QTest::newRow("other label") << QByteArray(
                                        "\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(XYZ) *\n")
                                 << none << noTime;
    QTest::newRow("advance not a number")
        << QByteArray("\n53050 04-02-15 10:23:32 00 0 0 9.0.7 UTC(NIST) *\n") << none << noTime;
    // Anything after the line end makes the whole answer unusable.
    QTest::newRow("more after the line")
        << QByteArray("\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\nhello\n") << none
        << noTime;
    // sizeof withNul − 1 keeps the embedded NUL and drops only the literal's terminator. Building
    // the QByteArray from the pointer alone would stop at the first NUL.
    static const char withNul[] = "\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\0\n";
    QTest::newRow("NUL in the line") << QByteArray(withNul, sizeof withNul - 1) << none << noTime;
    QTest::newRow("other Daytime layout")
        << QByteArray("Thu Jan  1 12:00:05 2026\r\n") << none << noTime;
    QTest::newRow("web server") << QByteArray(
                                       "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n")
                                << none << noTime;
    // The 1000 blanks push the answer past 1024 bytes; it must be refused even though "*" and the
    // line feed still end it.
    QTest::newRow("over 1 KiB") << QByteArray("\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST)" +
                                              QByteArray(1000, ' ') + "*\n")
                                << none << noTime;
}

// An answer must parse exactly when the row gives a valid date; the fields are compared only then.
void TestDaytimeAnswer::parse()
{
    QFETCH(QByteArray, answer);
    QFETCH(QDate, date);
    QFETCH(QTime, time);

    const auto read = parseNistDaytime(answer);
    QCOMPARE(read.has_value(), date.isValid());
    if (read) {
        QCOMPARE(read->date, date);
        QCOMPARE(read->time, time);
    }
}

// The rows show only the ending counts: "*", an optional blank, then a line feed. The fields
// before it are not checked, so "\n5 UTC(NIST) * \n" counts as ended, and a line feed without the
// marker does not.
void TestDaytimeAnswer::lineEnded_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("ended");

    QTest::newRow("whole line") << QByteArray(
                                       "\n53050 04-02-15 10:23:32 00 0 0 909.7 UTC(NIST) *\n")
                                << true;
    QTest::newRow("blank before the line feed") << QByteArray("\n5 UTC(NIST) * \n") << true;
    QTest::newRow("first half") << QByteArray("\n53050 04-02-15 10:2") << false;
    QTest::newRow("marker without line feed") << QByteArray("\n53050 UTC(NIST) *") << false;
    QTest::newRow("line feeds, no marker") << QByteArray("\nhello\n") << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestDaytimeAnswer::lineEnded()
{
    QFETCH(QByteArray, received);
    QFETCH(bool, ended);
    QCOMPARE(daytimeLineEnded(received), ended);
}

QTEST_GUILESS_MAIN(TestDaytimeAnswer)
#include "tst_DaytimeAnswer.moc"
