// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/CityCatalogue.h"

#include "ZoneOffsets.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestCityCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void eachListHasTheWholeCatalogue_data();
    void eachListHasTheWholeCatalogue();
    void noListForOtherClockNumbers();
    void keysAreStoredClocks_data();
    void keysAreStoredClocks();
    void textIsTheNameOfTheKey_data();
    void textIsTheNameOfTheKey();
    void trailingBlanks_data();
    void trailingBlanks();
    void positions_data();
    void positions();
    void listsDifferOnlyAtTwoPositions();
    void offsetGroups();
    void placeZones_data();
    void placeZones();
    void everyPlaceIsAZoneOfTheDatabase_data();
    void everyPlaceIsAZoneOfTheDatabase();
};

namespace {

void addClockColumn()
{
    QTest::addColumn<int>("clock");
    for (int clock = 1; clock <= WorldClockCount; ++clock)
        QTest::addRow("clock %d", clock) << clock;
}

// The signed offset of a stored world clock in minutes east of UTC.
int offsetMinutes(const QString &key)
{
    const int minutes = key.mid(1, 2).toInt() * 60 + key.mid(4, 2).toInt();
    return key.startsWith(u'-') ? -minutes : minutes;
}

} // namespace

void TestCityCatalogue::eachListHasTheWholeCatalogue_data()
{
    addClockColumn();
}

void TestCityCatalogue::eachListHasTheWholeCatalogue()
{
    QFETCH(int, clock);
    const QList<CityEntry> list = cityList(clock);
    QCOMPARE(list.size(), CityCount);

    QSet<QString> keys;
    for (const CityEntry &city : list)
        keys.insert(city.key);
    QCOMPARE(keys.size(), CityCount);
}

void TestCityCatalogue::noListForOtherClockNumbers()
{
    QVERIFY(cityList(0).isEmpty());
    QVERIFY(cityList(5).isEmpty());
    QVERIFY(cityList(-1).isEmpty());
}

void TestCityCatalogue::keysAreStoredClocks_data()
{
    addClockColumn();
}

void TestCityCatalogue::keysAreStoredClocks()
{
    QFETCH(int, clock);
    static const QRegularExpression storedClock(
        QStringLiteral("^[+-](0\\d|1[0-2]):(00|30)[^\\s].{3,}$"));
    for (const CityEntry &city : cityList(clock))
        QVERIFY2(storedClock.match(city.key).hasMatch(), qPrintable(city.key));
}

void TestCityCatalogue::textIsTheNameOfTheKey_data()
{
    addClockColumn();
}

void TestCityCatalogue::textIsTheNameOfTheKey()
{
    QFETCH(int, clock);
    const QList<CityEntry> list = cityList(clock);
    QCOMPARE(list[0].key, QStringLiteral("-12:00Eniwetok"));
    QCOMPARE(list[0].text, QStringLiteral("Eniwetok "));
    for (qsizetype i = 1; i < list.size(); ++i)
        QCOMPARE(list[i].text, list[i].key.mid(6));
}

void TestCityCatalogue::trailingBlanks_data()
{
    QTest::addColumn<int>("clock");
    QTest::addColumn<QList<int>>("positions");

    const QList<int> everyList = {12, 35, 36, 40, 41, 45, 46, 47};
    const QList<int> withGreenwich = {12, 33, 35, 36, 40, 41, 45, 46, 47};
    QTest::newRow("clock 1") << 1 << withGreenwich;
    QTest::newRow("clock 2") << 2 << withGreenwich;
    QTest::newRow("clock 3") << 3 << everyList;
    QTest::newRow("clock 4") << 4 << everyList;
}

void TestCityCatalogue::trailingBlanks()
{
    QFETCH(int, clock);
    QFETCH(QList<int>, positions);

    // Position 1 has a blank in its text only; every other blank is in key and text alike.
    const QList<CityEntry> list = cityList(clock);
    QList<int> found;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const bool keyBlank = list[i].key.endsWith(u' ');
        QCOMPARE(list[i].text.endsWith(u' '), keyBlank);
        QVERIFY2(!list[i].key.endsWith(QStringLiteral("  ")), qPrintable(list[i].key));
        if (keyBlank)
            found.append(int(i) + 1);
    }
    QCOMPARE(found, positions);
}

void TestCityCatalogue::positions_data()
{
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");

    // The dialog preselects 5, 10, 15 and 20; 33 and 74 differ between the lists.
    for (int clock = 1; clock <= WorldClockCount; ++clock) {
        QTest::addRow("clock %d, 5", clock) << clock << 5 << "-10:00Hawaii";
        QTest::addRow("clock %d, 10", clock) << clock << 10 << "-07:00Mountain Time(US,Canada)";
        QTest::addRow("clock %d, 15", clock) << clock << 15 << "-05:00Bogota";
        QTest::addRow("clock %d, 20", clock) << clock << 20 << "-04:00Atlantic Time(Canada)";
        QTest::addRow("clock %d, 33", clock)
            << clock << 33
            << (clock <= 2 ? "+00:00Greenwich Mean Time " : "+00:00Greenwich Mean Time");
        QTest::addRow("clock %d, 74", clock)
            << clock << 74 << (clock == 2 ? "+03:00St. Petersburg" : "+03:00St.Petersburg");
    }
    QTest::newRow("first") << 1 << 1 << "-12:00Eniwetok";
    QTest::newRow("half hour west") << 1 << 24 << "-03:30Newfoundland";
    QTest::newRow("London") << 1 << 37 << "+00:00London";
    QTest::newRow("Paris") << 3 << 52 << "+01:00Paris";
    QTest::newRow("Tokyo") << 4 << 107 << "+09:00Tokyo";
    QTest::newRow("last") << 4 << 127 << "+12:00Marshall Is";
}

void TestCityCatalogue::positions()
{
    QFETCH(int, clock);
    QFETCH(int, position);
    QFETCH(QString, key);
    QCOMPARE(cityList(clock)[position - 1].key, key);
}

void TestCityCatalogue::listsDifferOnlyAtTwoPositions()
{
    const QList<CityEntry> first = cityList(1);
    for (int clock = 2; clock <= WorldClockCount; ++clock) {
        const QList<CityEntry> list = cityList(clock);
        for (int i = 0; i < CityCount; ++i) {
            if (i + 1 == 33 || i + 1 == 74)
                continue;
            QCOMPARE(list[i].key, first[i].key);
            QCOMPARE(list[i].text, first[i].text);
        }
    }
}

void TestCityCatalogue::offsetGroups()
{
    // Ordered by offset, west to east, in 30 groups; New York is not among the "-05:00" ones.
    const QList<CityEntry> list = cityList(1);
    QList<int> groups;
    QList<int> fiveWest;
    for (int i = 0; i < CityCount; ++i) {
        const int offset = offsetMinutes(list[i].key);
        if (!groups.isEmpty())
            QVERIFY2(offset >= groups.last(), qPrintable(list[i].key));
        if (groups.isEmpty() || offset != groups.last())
            groups.append(offset);
        if (list[i].key.startsWith(QStringLiteral("-05:00")))
            fiveWest.append(i + 1);
        QVERIFY(!list[i].text.contains(QStringLiteral("New York")));
    }
    QCOMPARE(groups.size(), 30);
    QCOMPARE(groups.first(), -12 * 60);
    QCOMPARE(groups.last(), 12 * 60);
    QCOMPARE(fiveWest, (QList<int>{15, 16, 17, 18, 19}));
    for (const int halfHour : {-(3 * 60 + 30), 3 * 60 + 30, 4 * 60 + 30, 5 * 60 + 30, 9 * 60 + 30})
        QVERIFY(groups.contains(halfHour));
}

void TestCityCatalogue::placeZones_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("zone"); // empty: the stored offset holds

    QTest::newRow("London") << "+00:00London" << QByteArray("Europe/London");
    QTest::newRow("Paris") << "+01:00Paris" << QByteArray("Europe/Paris");
    QTest::newRow("Newfoundland") << "-03:30Newfoundland" << QByteArray("America/St_Johns");
    QTest::newRow("Indiana") << "-05:00Indiana (East)"
                             << QByteArray("America/Indiana/Indianapolis");
    QTest::newRow("Arizona") << "-07:00Arizona" << QByteArray("America/Phoenix");
    QTest::newRow("Saskatchewan") << "-06:00Saskatchewan" << QByteArray("America/Regina");
    QTest::newRow("Kwajalein") << "-12:00Kwajalein" << QByteArray("Pacific/Kwajalein");
    QTest::newRow("Casablanca") << "+00:00Casablanca" << QByteArray("Africa/Casablanca");
    QTest::newRow("key with its blank") << "+01:00Bern " << QByteArray("Europe/Zurich");
    QTest::newRow("blank read away") << "+01:00Bern" << QByteArray("Europe/Zurich");
    QTest::newRow("blank added") << "+01:00Paris  " << QByteArray("Europe/Paris");
    QTest::newRow("St. Petersburg of list 2")
        << "+03:00St. Petersburg" << QByteArray("Europe/Moscow");
    QTest::newRow("St.Petersburg of the others")
        << "+03:00St.Petersburg" << QByteArray("Europe/Moscow");
    QTest::newRow("Greenwich is a fixed offset") << "+00:00Greenwich Mean Time " << QByteArray();
    QTest::newRow("Greenwich of lists 3 and 4") << "+00:00Greenwich Mean Time" << QByteArray();
    QTest::newRow("Mid-Atlantic is a fixed offset") << "-02:00Mid-Atlantic" << QByteArray();
    QTest::newRow("name with another offset") << "+05:00London" << QByteArray();
    QTest::newRow("name cut short") << "+01:00Pari" << QByteArray();
    QTest::newRow("other case") << "+01:00paris" << QByteArray();
    QTest::newRow("other sign") << "*01:00Paris" << QByteArray();
    QTest::newRow("leading blank") << " +01:00Paris" << QByteArray();
    QTest::newRow("New York is no entry") << "-05:00New York" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCityCatalogue::placeZones()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, zone);
    QCOMPARE(catalogueZone(stored), zone);
}

void TestCityCatalogue::everyPlaceIsAZoneOfTheDatabase_data()
{
    addClockColumn();
}

void TestCityCatalogue::everyPlaceIsAZoneOfTheDatabase()
{
    QFETCH(int, clock);
    // The names that mean an offset, not a place.
    const QSet<QString> fixed = {"Mid-Atlantic", "Greenwich Mean Time"};
    // Places whose time has moved away from the offset of their key.
    const QSet<QString> moved = {"Eniwetok", "Kwajalein", "Casablanca", "Vilnius",
                                 "Sofija",   "Minsk",     "Istanbul",   "Georgetown",
                                 "Colombo",  "Astana",    "Almaty"};
    for (const CityEntry &city : cityList(clock)) {
        const QString name = city.key.mid(6).trimmed();
        const QByteArray zone = catalogueZone(city.key);
        if (fixed.contains(name)) {
            QVERIFY2(zone.isEmpty(), qPrintable(city.key));
            continue;
        }
        const QSet<int> offsets = offsetsInYear(zone, 2026);
        QVERIFY2(!offsets.isEmpty(), qPrintable(city.key + " " + zone));
        QVERIFY2(moved.contains(name) || offsets.contains(offsetMinutes(city.key)),
                 qPrintable(city.key + " " + zone));
    }
}

QTEST_GUILESS_MAIN(TestCityCatalogue)
#include "tst_CityCatalogue.moc"
