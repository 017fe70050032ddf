// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/Alarm.h"

#include <QTest>

class TestAlarm : public QObject
{
    Q_OBJECT

private slots:
    void formatIsFixed();
    void parse_data();
    void parse();
    void timeOfDay_data();
    void timeOfDay();
    void formatReadsBackInEveryLocale_data();
    void formatReadsBackInEveryLocale();

    void messageRoundTrip_data();
    void messageRoundTrip();
    void messageDecode_data();
    void messageDecode();

    void dayMaskKinds_data();
    void dayMaskKinds();
    void weekdayPositions_data();
    void weekdayPositions();
    void masksOfSelectedDays();
};

namespace {

QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

} // namespace

void TestAlarm::formatIsFixed()
{
    const QString text = formatAlarmTime(at(2026, 3, 7, 6, 5, 4));
    QCOMPARE(text, QStringLiteral("2026-03-07 06:05:04"));
    QCOMPARE(text.right(8), QStringLiteral("06:05:04"));
}

void TestAlarm::parse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected"); // invalid: does not read

    const QDateTime morning = at(2026, 1, 5, 7, 30, 0);
    const QDateTime evening = at(2026, 1, 5, 19, 30, 15);
    QTest::newRow("written form") << "en_GB"
                                  << "2026-01-05 07:30:00" << morning;
    QTest::newRow("written form, other locale") << "de_DE"
                                                << "2026-01-05 19:30:15" << evening;
    QTest::newRow("one-digit month, day, hour") << "en_GB"
                                                << "2026-1-5 7:30:00" << morning;
    QTest::newRow("surrounding blanks") << "en_GB"
                                        << "  2026-01-05 07:30:00 " << morning;
    QTest::newRow("en_US four-digit year, PM") << "en_US"
                                               << "1/5/2026 7:30:15 PM" << evening;
    QTest::newRow("en_US two-digit year, AM") << "en_US"
                                              << "1/5/26 7:30:00 AM" << morning;
    QTest::newRow("en_US without seconds") << "en_US"
                                           << "1/5/2026 7:30 AM" << morning;
    QTest::newRow("de_DE two-digit year") << "de_DE"
                                          << "05.01.26 19:30:15" << evening;
    QTest::newRow("de_DE four-digit year") << "de_DE"
                                           << "05.01.2026 07:30:00" << morning;
    QTest::newRow("en_GB short date") << "en_GB"
                                      << "05/01/2026 19:30:15" << evening;
    QTest::newRow("date alone is midnight") << "de_DE"
                                            << "05.01.2026" << at(2026, 1, 5, 0, 0, 0);
    QTest::newRow("other locale's date") << "de_DE"
                                         << "1/5/2026 7:30:00 AM" << QDateTime();
    QTest::newRow("garbage") << "en_GB"
                             << "tomorrow at seven" << QDateTime();
    QTest::newRow("empty") << "en_GB"
                           << "" << QDateTime();
    QTest::newRow("unknown") << "en_GB"
                             << "unknown" << QDateTime();
    QTest::newRow("impossible date") << "en_GB"
                                     << "2026-02-30 07:30:00" << QDateTime();
    QTest::newRow("impossible time") << "en_GB"
                                     << "2026-01-05 25:30:00" << QDateTime();
}

void TestAlarm::parse()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);

    const std::optional<QDateTime> parsed = parseAlarmTime(text, QLocale(locale));
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed) {
        QCOMPARE(*parsed, expected);
        QCOMPARE(parsed->timeSpec(), Qt::UTC);
    }
}

void TestAlarm::timeOfDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");

    QTest::newRow("whole value") << "2026-01-05 07:30:09" << QTime(7, 30, 9);
    QTest::newRow("old en_US value") << "1/5/2026 7:30:09 PM" << QTime(19, 30, 9);
    QTest::newRow("broken date, good last eight") << "xx-yy-zz 07:30:09" << QTime(7, 30, 9);
    QTest::newRow("nothing readable") << "never" << QTime();
}

void TestAlarm::timeOfDay()
{
    QFETCH(QString, text);
    QFETCH(QTime, expected);

    const std::optional<QTime> parsed = parseAlarmTimeOfDay(text, QLocale(QStringLiteral("en_US")));
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected);
}

void TestAlarm::formatReadsBackInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name :
         {"en_GB", "en_US", "de_DE", "fr_FR", "zh_CN", "ja_JP", "ko_KR", "ar_EG"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAlarm::formatReadsBackInEveryLocale()
{
    QFETCH(QString, locale);
    const QDateTime moment = at(2031, 12, 31, 23, 59, 58);
    const QString text = formatAlarmTime(moment);
    QCOMPARE(parseAlarmTime(text, QLocale(locale)), std::optional<QDateTime>(moment));
    QCOMPARE(parseAlarmTimeOfDay(text.right(8), QLocale(locale)),
             std::optional<QTime>(moment.time()));
}

void TestAlarm::messageRoundTrip_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("readBack");

    const auto add = [](const char *name, const char *message, const char *stored,
                        const char *readBack = nullptr) {
        QTest::newRow(name) << QString::fromUtf8(message) << QString::fromUtf8(stored)
                            << QString::fromUtf8(readBack ? readBack : message);
    };
    add("plain", "Tea is ready", "Tea is ready");
    add("two lines", "Call Ann\nabout Friday", "Call Ann\\nabout Friday");
    add("empty line kept", "a\n\nb", "a\\n\\nb");
    add("backslash", "C:\\new\\tea", "C:\\\\new\\\\tea");
    add("backslash then n", "\\n is a line break", "\\\\n is a line break");
    add("trailing backslash", "ends with \\", "ends with \\\\");
    add("non-Latin", "开会\n准备", "开会\\n准备");
    add("no message", "", "0");
    // Every line end is kept as one line break, whatever the text box handed over.
    add("CR LF", "a\r\nb", "a\\nb", "a\nb");
    add("CR alone", "a\rb", "a\\nb", "a\nb");
    add("blank CR LF lines", "a\r\n\r\nb", "a\\n\\nb", "a\n\nb");
}

void TestAlarm::messageRoundTrip()
{
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QFETCH(QString, readBack);

    QCOMPARE(encodeAlarmMessage(message), stored);
    QVERIFY(!stored.contains(QLatin1Char('\n')));
    QVERIFY(!stored.contains(QLatin1Char('\r')));
    QCOMPARE(decodeAlarmMessage(stored), readBack);
}

void TestAlarm::messageDecode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");

    QTest::newRow("zero is no message") << "0"
                                        << "";
    QTest::newRow("zeros are a message") << "00"
                                         << "00";
    QTest::newRow("old path keeps its backslashes") << "see C:\\temp\\x.txt"
                                                    << "see C:\\temp\\x.txt";
    QTest::newRow("lone trailing backslash") << "a\\"
                                             << "a\\";
    QTest::newRow("escaped line break") << "a\\nb"
                                        << "a\nb";
}

void TestAlarm::messageDecode()
{
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QCOMPARE(decodeAlarmMessage(stored), message);
}

void TestAlarm::dayMaskKinds_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("kind");

    QTest::newRow("today only") << "100000000" << int(AlarmKind::TodayOnly);
    QTest::newRow("every day") << "011111111" << int(AlarmKind::EveryDay);
    QTest::newRow("every day, last zero") << "011111110" << int(AlarmKind::SelectedDays);
    QTest::newRow("Mon and Fri") << "001000100" << int(AlarmKind::SelectedDays);
    QTest::newRow("no day") << "000000000" << int(AlarmKind::SelectedDays);
    QTest::newRow("today with a day") << "110000000" << int(AlarmKind::SelectedDays);
    QTest::newRow("short") << "1" << int(AlarmKind::SelectedDays);
}

void TestAlarm::dayMaskKinds()
{
    QFETCH(QString, mask);
    QFETCH(int, kind);
    QCOMPARE(int(kindOfDayMask(mask)), kind);
}

void TestAlarm::weekdayPositions_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("position"); // counted from 1

    // 2026-01-04 is a Sunday.
    const char *names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};
    for (int day = 0; day < 7; ++day)
        QTest::newRow(names[day]) << QDate(2026, 1, 4).addDays(day) << day + 2;
}

void TestAlarm::weekdayPositions()
{
    QFETCH(QDate, date);
    QFETCH(int, position);

    for (int tested = 1; tested <= 9; ++tested) {
        QString mask(9, QLatin1Char('0'));
        mask[tested - 1] = QLatin1Char('1');
        QCOMPARE(dayMaskHasDay(mask, date), tested == position);
        // Anything but "1" at the tested position does not ring.
        mask[tested - 1] = QLatin1Char('2');
        QVERIFY(!dayMaskHasDay(mask, date));
    }
    QVERIFY(!dayMaskHasDay(QStringLiteral("0"), date));
}

void TestAlarm::masksOfSelectedDays()
{
    QCOMPARE(selectedDaysMask({false, true, false, false, false, true, false}),
             QStringLiteral("001000100"));
    QCOMPARE(selectedDaysMask({}), QStringLiteral("000000000"));
    // All seven days is still a selected-days mask; it rings on every day all the same.
    QCOMPARE(selectedDaysMask({true, true, true, true, true, true, true}),
             QStringLiteral("011111110"));
}

QTEST_GUILESS_MAIN(TestAlarm)
#include "tst_Alarm.moc"
