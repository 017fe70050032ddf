// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ZoneList.h"

#include "ZoneOffsets.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Checks the fixed table returned by zoneList(): its size, the syntax and order of its tags,
// chosen entries, its texts and its zone ids.
class TestZoneList : public QObject
{
    Q_OBJECT

private slots:
    void tagsAreOffsetsInAscendingOrder();
    void halfHourZones();
    void entries_data();
    void entries();
    void textsAreTrimmedAndDistinct();
    void placesAreZonesOfTheDatabase();
};

namespace {

// "-03:30" as signed minutes east of UTC.
int offsetMinutes(const QString &tag)
{
    // Assumes "±HH:MM": characters 1–2 are the hours and 4–5 the minutes. For example "-03:30"
    // gives 3*60 + 30 = 210, returned as -210.
    const int minutes = tag.mid(1, 2).toInt() * 60 + tag.mid(4, 2).toInt();
    return tag.startsWith(u'-') ? -minutes : minutes;
}

} // namespace

void TestZoneList::tagsAreOffsetsInAscendingOrder()
{
    QCOMPARE(zoneList().size(), std::size_t(63));
    // Hours run from 00 to 12 and minutes from 00 to 59.
    static const QRegularExpression tagSyntax(QStringLiteral("^[+-](0\\d|1[0-2]):[0-5]\\d$"));
    // Starts at -720, the lowest value the syntax allows, so the first entry always passes the
    // order check.
    int previous = -12 * 60;
    for (std::size_t i = 0; i < zoneList().size(); ++i) {
        const QString tag = QString::fromLatin1(zoneList()[i].tag);
        QVERIFY2(tagSyntax.match(tag).hasMatch(), qPrintable(tag));
        // The order may repeat a tag, as Adelaide and Darwin both do at +09:30. The message is the
        // 1-based entry number.
        QVERIFY2(offsetMinutes(tag) >= previous, qPrintable(QString::number(i + 1)));
        previous = offsetMinutes(tag);
    }
    QCOMPARE(zoneList().front().tag, "-12:00");
    QCOMPARE(zoneList().back().tag, "+12:00");
}

void TestZoneList::halfHourZones()
{
    QList<int> found;
    for (std::size_t i = 0; i < zoneList().size(); ++i) {
        // Any tag not ending in ":00" counts, and positions are kept 1-based to match the rows of
        // entries_data.
        if (!QByteArray(zoneList()[i].tag).endsWith(":00"))
            found.append(int(i) + 1);
    }
    QCOMPARE(found, (QList<int>{17, 37, 40, 43, 54, 55}));
}

void TestZoneList::entries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("text");

    QTest::newRow("first") << 1 << "-12:00"
                           << "Eniwetok, Kwajalein";
    QTest::newRow("ampersand and semicolon") << 5 << "-08:00"
                                             << "Pacific Time (US & Canada); Tijuana";
    QTest::newRow("Newfoundland") << 17 << "-03:30"
                                  << "Newfoundland";
    QTest::newRow("Greenwich") << 23 << "+00:00"
                               << "Greenwich Mean Time: Dublin, Edinburgh, Lisbon, London";
    QTest::newRow("Tehran") << 37 << "+03:30"
                            << "Tehran";
    QTest::newRow("Kabul") << 40 << "+04:30"
                           << "Kabul";
    QTest::newRow("Bombay") << 43 << "+05:30"
                            << "Bombay, Calcutta, Madras, New Delhi";
    QTest::newRow("Adelaide") << 54 << "+09:30"
                              << "Adelaide";
    QTest::newRow("Darwin") << 55 << "+09:30"
                            << "Darwin";
    QTest::newRow("last") << 63 << "+12:00"
                          << "Fiji, Kamchatka, Marshall Is.";
}

void TestZoneList::entries()
{
    QFETCH(int, entry);
    QFETCH(QString, tag);
    QFETCH(QString, text);
    // Entry numbers in the data are 1-based.
    const ZoneEntry &zone = zoneList()[entry - 1];
    QCOMPARE(QString::fromLatin1(zone.tag), tag);
    QCOMPARE(QString::fromLatin1(zone.text), text);
}

void TestZoneList::textsAreTrimmedAndDistinct()
{
    QSet<QString> texts;
    for (const ZoneEntry &zone : zoneList()) {
        const QString text = QString::fromLatin1(zone.text);
        QVERIFY2(!text.isEmpty() && text == text.trimmed(), zone.text);
        texts.insert(text);
    }
    // A set as large as the table shows that no two texts are the same.
    QCOMPARE(texts.size(), 63);
}

void TestZoneList::placesAreZonesOfTheDatabase()
{
    // Entries whose first place's time has moved away from the entry's offset.
    const QSet<QByteArray> moved = {"Eniwetok, Kwajalein", "Casablanca, Monrovia",
                                    "Astana, Almaty, Dhaka", "Colombo"};
    for (const ZoneEntry &entry : zoneList()) {
        const QByteArray zone(entry.zone);
        // Mid-Atlantic is the one entry expected to have no zone id.
        if (QByteArray(entry.text) == "Mid-Atlantic") {
            QVERIFY(zone.isEmpty());
            continue;
        }
        // An empty set fails the entry. Otherwise the tag's offset in minutes must be among the
        // zone's offsets, unless the entry is listed in moved.
        const QSet<int> offsets = offsetsInYear(zone, 2026);
        QVERIFY2(!offsets.isEmpty(), entry.text);
        QVERIFY2(moved.contains(entry.text) ||
                     offsets.contains(offsetMinutes(QString::fromLatin1(entry.tag))),
                 entry.text);
    }
}

QTEST_GUILESS_MAIN(TestZoneList)
#include "tst_ZoneList.moc"
