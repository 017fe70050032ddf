// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmRecord.h"

#include "TestFiles.h"
#include "settings/Settings.h"

#include <QFile>
#include <QTest>

class TestAlarmRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();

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
    void selectedDaysMask();

    void freeSlot_data();
    void freeSlot();
    void writesTheSixKeysInOrder();
    void missingKeysReadUnknown();
};

namespace {

QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

void storeDays(AlarmSlot slot, const QString &days)
{
    WriteSetting(SettingsPath(), AlarmSection(slot), QStringLiteral("ADays"), days);
}

} // namespace

void TestAlarmRecord::init()
{
    QFile::remove(SettingsPath());
}

void TestAlarmRecord::formatIsFixed()
{
    const QString text = FormatAlarmTime(at(2026, 3, 7, 6, 5, 4));
    QCOMPARE(text, QStringLiteral("2026-03-07 06:05:04"));
    QCOMPARE(text.right(8), QStringLiteral("06:05:04"));
}

void TestAlarmRecord::parse_data()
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

void TestAlarmRecord::parse()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);

    const std::optional<QDateTime> parsed = ParseAlarmTime(text, QLocale(locale));
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed) {
        QCOMPARE(*parsed, expected);
        QCOMPARE(parsed->timeSpec(), Qt::UTC);
    }
}

void TestAlarmRecord::timeOfDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");

    QTest::newRow("whole value") << "2026-01-05 07:30:09" << QTime(7, 30, 9);
    QTest::newRow("old en_US value") << "1/5/2026 7:30:09 PM" << QTime(19, 30, 9);
    QTest::newRow("broken date, good last eight") << "xx-yy-zz 07:30:09" << QTime(7, 30, 9);
    QTest::newRow("nothing readable") << "never" << QTime();
}

void TestAlarmRecord::timeOfDay()
{
    QFETCH(QString, text);
    QFETCH(QTime, expected);

    const std::optional<QTime> parsed = ParseAlarmTimeOfDay(text, QLocale(QStringLiteral("en_US")));
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected);
}

void TestAlarmRecord::formatReadsBackInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name :
         {"en_GB", "en_US", "de_DE", "fr_FR", "zh_CN", "ja_JP", "ko_KR", "ar_EG"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAlarmRecord::formatReadsBackInEveryLocale()
{
    QFETCH(QString, locale);
    const QDateTime moment = at(2031, 12, 31, 23, 59, 58);
    const QString text = FormatAlarmTime(moment);
    QCOMPARE(ParseAlarmTime(text, QLocale(locale)), std::optional<QDateTime>(moment));
    QCOMPARE(ParseAlarmTimeOfDay(text.right(8), QLocale(locale)),
             std::optional<QTime>(moment.time()));
}

void TestAlarmRecord::messageRoundTrip_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");

    QTest::newRow("plain") << "Tea is ready"
                           << "Tea is ready";
    QTest::newRow("two lines") << "Call Ann\nabout Friday"
                               << "Call Ann\\nabout Friday";
    QTest::newRow("empty line kept") << "a\n\nb"
                                     << "a\\n\\nb";
    QTest::newRow("backslash") << "C:\\new\\tea"
                               << "C:\\\\new\\\\tea";
    QTest::newRow("backslash then n") << "\\n is a line break"
                                      << "\\\\n is a line break";
    QTest::newRow("trailing backslash") << "ends with \\"
                                        << "ends with \\\\";
    QTest::newRow("non-Latin") << "开会\n准备"
                               << "开会\\n准备";
}

void TestAlarmRecord::messageRoundTrip()
{
    QFETCH(QString, message);
    QFETCH(QString, stored);

    QCOMPARE(EncodeAlarmMessage(message), stored);
    QVERIFY(!stored.contains(QLatin1Char('\n')));
    QCOMPARE(DecodeAlarmMessage(stored), message);

    // Through the settings file, which keeps one line per value.
    WriteSetting(SettingsPath(), QStringLiteral("Alarm1"), QStringLiteral("AMessage"), stored);
    QCOMPARE(DecodeAlarmMessage(
                 ReadSetting(SettingsPath(), QStringLiteral("Alarm1"), QStringLiteral("AMessage"))),
             message);
}

void TestAlarmRecord::messageDecode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");

    QTest::newRow("zero is no message") << "0"
                                        << "";
    QTest::newRow("missing is no message") << "unknown"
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

void TestAlarmRecord::messageDecode()
{
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QCOMPARE(DecodeAlarmMessage(stored), message);
}

void TestAlarmRecord::dayMaskKinds_data()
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

void TestAlarmRecord::dayMaskKinds()
{
    QFETCH(QString, mask);
    QFETCH(int, kind);
    QCOMPARE(int(KindOfDayMask(mask)), kind);
}

void TestAlarmRecord::weekdayPositions_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("position"); // counted from 1

    // 2026-01-04 is a Sunday.
    const char *names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};
    for (int day = 0; day < 7; ++day)
        QTest::newRow(names[day]) << QDate(2026, 1, 4).addDays(day) << day + 2;
}

void TestAlarmRecord::weekdayPositions()
{
    QFETCH(QDate, date);
    QFETCH(int, position);

    for (int tested = 1; tested <= 9; ++tested) {
        QString mask(9, QLatin1Char('0'));
        mask[tested - 1] = QLatin1Char('1');
        QCOMPARE(DayMaskHasDay(mask, date), tested == position);
        // Anything but "1" at the tested position does not ring.
        mask[tested - 1] = QLatin1Char('2');
        QVERIFY(!DayMaskHasDay(mask, date));
    }
    QVERIFY(!DayMaskHasDay(QStringLiteral("0"), date));
}

void TestAlarmRecord::selectedDaysMask()
{
    QCOMPARE(SelectedDaysMask({false, true, false, false, false, true, false}),
             QStringLiteral("001000100"));
    QCOMPARE(SelectedDaysMask({}), QStringLiteral("000000000"));
    // All seven days is still a selected-days mask; it rings on every day all the same.
    QCOMPARE(SelectedDaysMask({true, true, true, true, true, true, true}),
             QStringLiteral("011111110"));
}

void TestAlarmRecord::freeSlot_data()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("expected"); // 0: none

    QTest::newRow("empty file") << QList<int>{} << 1;
    QTest::newRow("gap in the middle") << QList<int>{1, 2, 4, 5} << 3;
    QTest::newRow("first free after a run") << QList<int>{1, 2, 3} << 4;
    QList<int> all;
    for (int slot = 1; slot <= 20; ++slot)
        all << slot;
    QTest::newRow("all twenty") << all << 0;
    all.removeOne(20);
    QTest::newRow("only the last free") << all << 20;
}

void TestAlarmRecord::freeSlot()
{
    QFETCH(QList<int>, used);
    QFETCH(int, expected);

    for (int slot : used)
        storeDays(slot, EveryDayMask);
    const std::optional<AlarmSlot> found = FindFreeAlarmSlot(SettingsPath());
    QCOMPARE(found.value_or(0), expected);
}

void TestAlarmRecord::writesTheSixKeysInOrder()
{
    // A section without ADays counts as free, and its old keys are overwritten one by one.
    WriteSetting(SettingsPath(), QStringLiteral("Alarm3"), QStringLiteral("AMessage"),
                 QStringLiteral("old"));
    storeDays(1, EveryDayMask);
    storeDays(2, EveryDayMask);
    storeDays(21, EveryDayMask); // never looked at
    QCOMPARE(FindFreeAlarmSlot(SettingsPath()), std::optional<AlarmSlot>(3));

    const AlarmRecord record{QStringLiteral("2026-01-05 07:30:00"),
                             TodayOnlyMask,
                             QStringLiteral("Tea"),
                             QStringLiteral("1"),
                             QStringLiteral("0"),
                             QStringLiteral("0")};
    WriteAlarmRecord(SettingsPath(), QStringLiteral("Alarm3"), record);
    QCOMPARE(ReadAlarmRecord(SettingsPath(), QStringLiteral("Alarm3")), record);

    WriteAlarmRecord(SettingsPath(), QStringLiteral("Alarm4"), record);
    const QByteArray text = readWholeFile(SettingsPath());
    const qsizetype section = text.indexOf("[Alarm4]");
    QVERIFY(section >= 0);
    qsizetype previous = section;
    for (const char *key :
         {"ATime=", "ADays=", "AMessage=", "AWavFile=", "AExeFile=", "ACloseInfo="}) {
        const qsizetype position = text.indexOf(key, section);
        QVERIFY2(position > previous, key);
        previous = position;
    }
}

void TestAlarmRecord::missingKeysReadUnknown()
{
    storeDays(5, EveryDayMask);
    const AlarmRecord record = ReadAlarmRecord(SettingsPath(), AlarmSection(5));
    QCOMPARE(record.ADays, EveryDayMask);
    QCOMPARE(record.ATime, UnknownValue);
    QCOMPARE(record.ACloseInfo, UnknownValue);
    QVERIFY(AlarmSlotInUse(SettingsPath(), 5));
    QVERIFY(!AlarmSlotInUse(SettingsPath(), 6));
}

QTEST_GUILESS_MAIN(TestAlarmRecord)
#include "tst_AlarmRecord.moc"
