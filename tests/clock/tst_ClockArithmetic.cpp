// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSystemClock.h"
#include "clock/ClockArithmetic.h"
#include "clock/PlaceZone.h"

#include <QTest>

// Checks the clock arithmetic against a FakeSystemClock: the difference between UTC and the local
// time, the time in another place from a fixed offset or a zone id, the reading of stored world
// clocks and offset text, and the locale formats of dates and times.
class TestClockArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void utcMinusLocal_data();
    void utcMinusLocal();
    void remoteNow_data();
    void remoteNow();
    void placeNowAcrossAChange_data();
    void placeNowAcrossAChange();
    void placeNowWithoutAZone_data();
    void placeNowWithoutAZone();
    void placeZoneFollowsANewId();
    void parseWorldClock_data();
    void parseWorldClock();
    void readClockOffset_data();
    void readClockOffset();
    void formats_data();
    void formats();
};

namespace {

// All readings are built as UTC values, local readings included, so comparisons look only at the
// date and time fields and never at the machine's zone.
QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

} // namespace

// Each row gives a zone and a local reading whose UTC falls on another day, month or year.
void TestClockArithmetic::utcMinusLocal_data()
{
    QTest::addColumn<int>("zone"); // seconds east of UTC
    QTest::addColumn<QDateTime>("local");

    // For example, 02:00 on 2 March at UTC+08:00 is 18:00 on 1 March in UTC.
    QTest::newRow("UTC+08:00 early morning, UTC on the day before")
        << 8 * 3600 << at(2026, 3, 2, 2, 0, 0);
    QTest::newRow("UTC-05:00 late evening, UTC on the next day")
        << -5 * 3600 << at(2026, 3, 1, 21, 0, 0);
    // 19800 s is 5 h 30 min and 45900 s is 12 h 45 min, so neither is a whole number of hours.
    QTest::newRow("UTC+05:30 at a month end") << 19800 << at(2026, 5, 1, 3, 10, 0);
    QTest::newRow("UTC+12:45 at the year end") << 45900 << at(2027, 1, 1, 0, 30, 15);
    QTest::newRow("UTC-05:00 on New Year's Eve") << -5 * 3600 << at(2026, 12, 31, 23, 59, 59);
    // At UTC+08:00, 07:00 on 1 March 2028 is 23:00 on 29 February in UTC, because 2028 is a leap
    // year.
    QTest::newRow("UTC+08:00 on 29 February") << 8 * 3600 << at(2028, 3, 1, 7, 0, 0);
}

void TestClockArithmetic::utcMinusLocal()
{
    QFETCH(int, zone);
    QFETCH(QDateTime, local);
    FakeSystemClock clock;
    clock.setUtcOffset(zone);
    clock.setLocal(local);

    ClockState state;
    refreshUtcOffset(state, clock);

    // UTC minus local is the negative of the zone's offset. At UTC+08:00 it is -28800, and adding
    // it to the local reading gives UTC.
    QCOMPARE(state.utcMinusLocal, qint64(-zone));
    QCOMPARE(state.readings.local, local);
    QCOMPARE(state.readings.local.addSecs(state.utcMinusLocal), local.addSecs(-zone));
}

void TestClockArithmetic::remoteNow_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("expected"); // invalid: no time

    // Traced: 02:00 on the 2nd at UTC+08:00 is 18:00 on the 1st in UTC, and London at +00:00 shows
    // that.
    QTest::newRow("London seen from UTC+08:00 at 02:00 on the 2nd")
        << 8 * 3600 << at(2026, 6, 2, 2, 0, 0) << "+00:00London" << at(2026, 6, 1, 18, 0, 0);
    QTest::newRow("London seen from UTC-05:00 at 21:00 on the 1st")
        << -5 * 3600 << at(2026, 6, 1, 21, 0, 0) << "+00:00London" << at(2026, 6, 2, 2, 0, 0);
    QTest::newRow("Bombay is five and a half hours east")
        << 0 << at(2026, 6, 1, 12, 0, 0) << "+05:30Bombay" << at(2026, 6, 1, 17, 30, 0);
    QTest::newRow("Newfoundland is three and a half hours west")
        << 0 << at(2026, 6, 1, 12, 0, 0) << "-03:30Newfoundland" << at(2026, 6, 1, 8, 30, 0);
    // 00:30 on 1 January 2027 at UTC+12:45 is 11:45 on 31 December in UTC, and 9 hours east of
    // that is 20:45.
    QTest::newRow("Tokyo across the year end from UTC+12:45")
        << 45900 << at(2027, 1, 1, 0, 30, 0) << "+09:00Tokyo" << at(2026, 12, 31, 20, 45, 0);
    // 04:00 at UTC+05:30 is 22:30 on 30 June in UTC, and 5 hours west of that is 17:30.
    QTest::newRow("New York across a month end from UTC+05:30")
        << 19800 << at(2026, 7, 1, 4, 0, 0) << "-05:00New York" << at(2026, 6, 30, 17, 30, 0);
    // Only "+" and "-" give a time. Any other sign gives none, even though the offset after it is
    // read.
    QTest::newRow("other sign: no time")
        << 0 << at(2026, 6, 1, 12, 0, 0) << "*02:00Cairo" << QDateTime();
    QTest::newRow("no sign: no time") << 0 << at(2026, 6, 1, 12, 0, 0) << "" << QDateTime();
}

void TestClockArithmetic::remoteNow()
{
    QFETCH(int, zone);
    QFETCH(QDateTime, local);
    QFETCH(QString, stored);
    QFETCH(QDateTime, expected);
    FakeSystemClock clock;
    clock.setUtcOffset(zone);
    clock.setLocal(local);
    ClockState state;
    refreshUtcOffset(state, clock);

    const WorldClock remote = ::parseWorldClock(stored);
    // The stored clock's sign and offset are passed apart. An offset that was not read goes in as
    // 0, but every row with a valid sign has one.
    const auto time = ::remoteNow(state, remote.sign, remote.offset.value_or(0));

    // A missing time compares as an invalid QDateTime, which is what the "no time" rows expect.
    QCOMPARE(time.value_or(QDateTime()), expected);
}

void TestClockArithmetic::placeNowAcrossAChange_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("change"); // UTC instant the zone's offset changes
    QTest::addColumn<int>("before");       // minutes east of UTC up to the change
    QTest::addColumn<int>("after");        // and from it on

    // Europe: the last Sundays of March and October at 01:00 UTC.
    QTest::newRow("London into summer time")
        << QByteArray("Europe/London") << at(2026, 3, 29, 1, 0, 0) << 0 << 60;
    QTest::newRow("London out of summer time")
        << QByteArray("Europe/London") << at(2026, 10, 25, 1, 0, 0) << 60 << 0;
    QTest::newRow("Paris into summer time")
        << QByteArray("Europe/Paris") << at(2026, 3, 29, 1, 0, 0) << 60 << 120;
    QTest::newRow("Paris out of summer time")
        << QByteArray("Europe/Paris") << at(2026, 10, 25, 1, 0, 0) << 120 << 60;
    // North America: the second Sunday of March and the first of November at 02:00 local.
    QTest::newRow("New York into summer time")
        << QByteArray("America/New_York") << at(2026, 3, 8, 7, 0, 0) << -300 << -240;
    QTest::newRow("New York out of summer time")
        << QByteArray("America/New_York") << at(2026, 11, 1, 6, 0, 0) << -240 << -300;
    // 02:00 local at UTC-03:30 is 05:30 UTC.
    QTest::newRow("Newfoundland into summer time")
        << QByteArray("America/St_Johns") << at(2026, 3, 8, 5, 30, 0) << -210 << -150;
    // The southern hemisphere: summer time ends in April and starts in spring.
    QTest::newRow("Sydney out of summer time")
        << QByteArray("Australia/Sydney") << at(2026, 4, 4, 16, 0, 0) << 660 << 600;
    QTest::newRow("Sydney into summer time")
        << QByteArray("Australia/Sydney") << at(2026, 10, 3, 16, 0, 0) << 600 << 660;
    QTest::newRow("Adelaide out of summer time")
        << QByteArray("Australia/Adelaide") << at(2026, 4, 4, 16, 30, 0) << 630 << 570;
    QTest::newRow("Santiago out of summer time")
        << QByteArray("America/Santiago") << at(2026, 4, 5, 3, 0, 0) << -180 << -240;
    QTest::newRow("Santiago into summer time")
        << QByteArray("America/Santiago") << at(2026, 9, 6, 4, 0, 0) << -240 << -180;
    // Without summer time the offset never moves.
    QTest::newRow("Tokyo at Europe's change")
        << QByteArray("Asia/Tokyo") << at(2026, 3, 29, 1, 0, 0) << 540 << 540;
    QTest::newRow("Phoenix at North America's change")
        << QByteArray("America/Phoenix") << at(2026, 3, 8, 9, 0, 0) << -420 << -420;
}

void TestClockArithmetic::placeNowAcrossAChange()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, change);
    QFETCH(int, before);
    QFETCH(int, after);
    // The machine's own zone plays no part: only the UTC reading counts.
    FakeSystemClock clock;
    clock.setUtcOffset(8 * 3600);
    // With the machine at UTC+08:00, this local reading puts the UTC reading one second before the
    // change.
    clock.setLocal(change.addSecs(8 * 3600 - 1));
    ClockState state;
    PlaceZone place; // one for the whole walk, as a panel keeps it from tick to tick
    // Each call refreshes the offset, as each tick does. It then asks placeNow for the zone, with
    // the sign "+" and a fixed offset of 0, which a known zone overrides.
    const auto shown = [&] {
        refreshUtcOffset(state, clock);
        return ::placeNow(state, place, zone, u"+", 0).value_or(QDateTime());
    };

    // One second before the change, the old offset applies. For London into summer time, that
    // shows 00:59:59.
    QCOMPARE(shown(), change.addSecs(-1 + before * 60));
    clock.advance(1);
    // From the change on, the new offset applies; London jumps to 02:00:00.
    QCOMPARE(shown(), change.addSecs(after * 60));
    clock.advance(3600);
    QCOMPARE(shown(), change.addSecs(3600 + after * 60));
    // The clock set back across the change.
    clock.advance(-3601);
    // After going back 3601 s, the reading is one second before the change again, so the kept
    // PlaceZone must return the old offset, not keep the new one.
    QCOMPARE(shown(), change.addSecs(-1 + before * 60));
    clock.advance(-30 * 86400);
    // A month earlier the old offset still holds.
    QCOMPARE(shown(), change.addSecs(-1 - 30 * 86400 + before * 60));
}

void TestClockArithmetic::placeNowWithoutAZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QDateTime>("expected"); // invalid: no time

    // UTC 2026-07-01 12:00, the fixed offset 03:30.
    QTest::newRow("no zone, east") << QByteArray() << "+" << at(2026, 7, 1, 15, 30, 0);
    QTest::newRow("no zone, west") << QByteArray() << "-" << at(2026, 7, 1, 8, 30, 0);
    QTest::newRow("no zone, other sign") << QByteArray() << "*" << QDateTime();
    // A zone id that the time zone database does not know falls back to the sign and the fixed
    // offset, as if there were no zone.
    QTest::newRow("zone missing from the database")
        << QByteArray("Atlantis/Poseidonia") << "-" << at(2026, 7, 1, 8, 30, 0);
    // A known zone is used even with a sign that would give no time on its own. London in July is
    // UTC+01:00, which shows 13:00.
    QTest::newRow("a known zone wins over the sign")
        << QByteArray("Europe/London") << "*" << at(2026, 7, 1, 13, 0, 0);
}

void TestClockArithmetic::placeNowWithoutAZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, sign);
    QFETCH(QDateTime, expected);
    FakeSystemClock clock;
    clock.setLocal(2026, 7, 1, 12, 0, 0);
    ClockState state;
    refreshUtcOffset(state, clock);
    PlaceZone place;

    // The fixed offset is 3 h 30 min, or 12600 s. It is used only when the zone gives no offset.
    const auto time = ::placeNow(state, place, zone, sign, 3 * 3600 + 1800);

    QCOMPARE(time.value_or(QDateTime()), expected);
}

// A single PlaceZone is asked about different ids in turn. Each answer belongs to the id asked
// for, not to the one before. An empty or unknown id gives nothing, and going back to Paris after
// them gives Paris again.
void TestClockArithmetic::placeZoneFollowsANewId()
{
    // -1: no offset from the database.
    const QDateTime july = at(2026, 7, 1, 12, 0, 0);
    PlaceZone place;
    // 7200 s is Paris in summer, UTC+02:00. New York is then UTC-04:00.
    QCOMPARE(place.offsetAt("Europe/Paris", july).value_or(-1), qint64(7200));
    QCOMPARE(place.offsetAt("America/New_York", july).value_or(-1), qint64(-4 * 3600));
    QCOMPARE(place.offsetAt("", july).value_or(-1), qint64(-1));
    QCOMPARE(place.offsetAt("Europe/Paris", july).value_or(-1), qint64(7200));
    QCOMPARE(place.offsetAt("Atlantis/Poseidonia", july).value_or(-1), qint64(-1));
}

void TestClockArithmetic::parseWorldClock_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<qint64>("offset"); // -1: not read

    // The first character is the sign, the next five are the HH:MM offset, and the city follows.
    QTest::newRow("plain") << "+01:00Paris"
                           << "Paris"
                           << "+" << qint64(3600);
    QTest::newRow("west") << "-03:30Newfoundland"
                          << "Newfoundland"
                          << "-" << qint64(3 * 3600 + 1800);
    // Only twelve characters after the offset are kept: "Pacific Time" is seven letters, a blank
    // and four letters.
    QTest::newRow("city cut after twelve characters") << "-08:00Pacific Time(US,Canada)"
                                                      << "Pacific Time"
                                                      << "-" << qint64(8 * 3600);
    QTest::newRow("trailing blank kept") << "+01:00Bern "
                                         << "Bern "
                                         << "+" << qint64(3600);
    // Six characters still give the whole offset, with an empty city.
    QTest::newRow("shorter than seven characters") << "+05:30"
                                                   << ""
                                                   << "+" << qint64(19800);
    // With only five characters the offset is not read, but the sign still is.
    QTest::newRow("offset cut short") << "+05:3"
                                      << ""
                                      << "+" << qint64(-1);
    QTest::newRow("empty value") << ""
                                 << ""
                                 << "" << qint64(-1);
    // The sign is kept as it stands and the offset is still read; only remoteNow and placeNow
    // refuse such a sign.
    QTest::newRow("other sign") << "*02:00Cairo"
                                << "Cairo"
                                << "*" << qint64(7200);
    QTest::newRow("unreadable offset") << "+ab:cdRome"
                                       << "Rome"
                                       << "+" << qint64(-1);
}

void TestClockArithmetic::parseWorldClock()
{
    QFETCH(QString, stored);
    QFETCH(QString, city);
    QFETCH(QString, sign);
    QFETCH(qint64, offset);

    const WorldClock clock = ::parseWorldClock(stored);

    QCOMPARE(clock.text, stored);
    QCOMPARE(clock.city, city);
    QCOMPARE(clock.sign, sign);
    QCOMPARE(clock.offset.value_or(-1), offset);
    // A clock read from stored text is never built in and has no zone id.
    QVERIFY(!clock.builtIn);
    QVERIFY(clock.zone.isEmpty());
}

// The offset text must be exactly two digits, a colon and two digits, with hours from 0 to 23 and
// minutes from 0 to 59. The largest is 23 × 3600 + 59 × 60 = 86340.
void TestClockArithmetic::readClockOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds"); // -1: not read

    QTest::newRow("zero") << "00:00" << qint64(0);
    QTest::newRow("half hour") << "05:30" << qint64(19800);
    QTest::newRow("largest") << "23:59" << qint64(86340);
    QTest::newRow("24 hours") << "24:00" << qint64(-1);
    QTest::newRow("60 minutes") << "01:60" << qint64(-1);
    QTest::newRow("one-digit hour") << "5:30" << qint64(-1);
    QTest::newRow("letters") << "ab:cd" << qint64(-1);
    QTest::newRow("other separator") << "05.30" << qint64(-1);
    // A sign is not allowed here: parseWorldClock reads the sign apart from the offset.
    QTest::newRow("signed") << "+5:30" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestClockArithmetic::readClockOffset()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    const auto offset = ::readClockOffset(text);
    QCOMPARE(offset.value_or(-1), seconds);
}

void TestClockArithmetic::formats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("weekday");

    const QDateTime afternoon = at(2026, 12, 13, 14, 30, 5);
    // In US English the short date has a two-digit year, and the time has AM or PM with no leading
    // zero on the hour.
    QTest::newRow("en_US") << "en_US" << afternoon << "12/13/26"
                           << "2:30:05 PM"
                           << "Sunday";
    QTest::newRow("en_US morning") << "en_US" << at(2026, 1, 5, 9, 0, 0) << "1/5/26"
                                   << "9:00:00 AM"
                                   << "Monday";
    QTest::newRow("en_GB") << "en_GB" << afternoon << "13/12/2026"
                           << "14:30:05"
                           << "Sunday";
    QTest::newRow("de_DE") << "de_DE" << afternoon << "13.12.26"
                           << "14:30:05"
                           << "Sonntag";
    QTest::newRow("zh_CN") << "zh_CN" << afternoon << "2026/12/13"
                           << "14:30:05" << QStringLiteral("星期日");
}

void TestClockArithmetic::formats()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, time);
    QFETCH(QString, date);
    QFETCH(QString, clock);
    QFETCH(QString, weekday);
    const QLocale l(locale);

    QCOMPARE(formatShortDate(time, l), date);
    QCOMPARE(formatLongTime(time.time(), l), clock);
    QCOMPARE(formatWeekday(time.date(), l), weekday);
    // The local line is the date, the time and the weekday, joined by three blanks each.
    QCOMPARE(formatLocalLine(time, l), date + "   " + clock + "   " + weekday);
}

// The arithmetic needs no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestClockArithmetic)
#include "tst_ClockArithmetic.moc"
