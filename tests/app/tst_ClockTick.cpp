// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "TestFiles.h"
#include "app/MainWindow.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

// The one-second tick: the local line, the four panels read from the settings file on
// every tick, and the zone line.
class TestClockTick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void panelOne_data();
    void panelOne();
    void unreadableOffsetUsesTheOffsetReadLast();
    void fileEditedBetweenTicks();
    void zoneLine_data();
    void zoneLine();
    void zoneLineWithoutSelectionKeepsTheLastZone();
    void timeLabelsStandOut();

private:
    void writeSettings(const QByteArray &content);
    QString text(const char *name) const;
    QString title(const char *name) const;

    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<Platform> m_platform;
    SettingsFile m_settings{SettingsFile::defaultPath()};
    std::unique_ptr<MainWindow> m_window;
};

void TestClockTick::init()
{
    m_window.reset();
    QFile::remove(SettingsPath());
    m_fakes = std::make_unique<FakePlatform>();
    m_platform = std::make_unique<Platform>(m_fakes->platform());
}

void TestClockTick::writeSettings(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    writeWholeFile(SettingsPath(), content);
}

QString TestClockTick::text(const char *name) const
{
    return m_window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

QString TestClockTick::title(const char *name) const
{
    return m_window->findChild<QGroupBox *>(QString::fromLatin1(name))->title();
}

void TestClockTick::panelOne_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QByteArray>("clock1"); // the "Clock1" line, empty for none
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("date"); // empty: the labels keep the text they had
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("weekday");

    // Local 2026-03-02 02:00:00 (Monday).
    const int east8 = 8 * 3600;
    const int west5 = -5 * 3600;
    QTest::newRow("missing key, UTC+08:00") << east8 << QByteArray() << "London"
                                            << "01/03/2026"
                                            << "18:00:00"
                                            << "Sunday";
    QTest::newRow("missing key, UTC-05:00") << west5 << QByteArray() << "London"
                                            << "02/03/2026"
                                            << "07:00:00"
                                            << "Monday";
    QTest::newRow("stored \"unknown\"") << east8 << QByteArray("Clock1=unknown") << "London"
                                        << "01/03/2026"
                                        << "18:00:00"
                                        << "Sunday";
    QTest::newRow("Bombay, UTC+08:00") << east8 << QByteArray("Clock1=+05:30Bombay") << "Bombay"
                                       << "01/03/2026"
                                       << "23:30:00"
                                       << "Sunday";
    QTest::newRow("Newfoundland, UTC-05:00")
        << west5 << QByteArray("Clock1=-03:30Newfoundland") << "Newfoundland"
        << "02/03/2026"
        << "03:30:00"
        << "Monday";
    QTest::newRow("long name cut at twelve")
        << west5 << QByteArray("Clock1=-08:00Pacific Time(US,Canada)") << "Pacific Time"
        << "01/03/2026"
        << "23:00:00"
        << "Sunday";
    QTest::newRow("same as the built-in London")
        << east8 << QByteArray("Clock1=+00:00London") << "London"
        << "01/03/2026"
        << "18:00:00"
        << "Sunday";
    QTest::newRow("short value: empty caption") << east8 << QByteArray("Clock1=+09:00") << ""
                                                << "02/03/2026"
                                                << "03:00:00"
                                                << "Monday";
    QTest::newRow("empty value: empty caption, labels kept") << east8 << QByteArray("Clock1=") << ""
                                                             << ""
                                                             << ""
                                                             << "";
    QTest::newRow("other sign: caption only")
        << east8 << QByteArray("Clock1=*02:00Cairo") << "Cairo"
        << ""
        << ""
        << "";
    QTest::newRow("lower-case section and key")
        << east8 << QByteArray("[user clock]\nclock1=+09:00Tokyo") << "Tokyo"
        << "02/03/2026"
        << "03:00:00"
        << "Monday";
}

void TestClockTick::panelOne()
{
    QFETCH(int, zone);
    QFETCH(QByteArray, clock1);
    QFETCH(QString, caption);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, weekday);
    m_fakes->clock.setUtcOffset(zone);
    m_fakes->clock.setLocal(2026, 3, 1, 12, 0, 0);
    m_window = std::make_unique<MainWindow>(*m_platform, m_settings);
    const QString before[] = {text("worldClockDate1"), text("worldClockTime1"),
                              text("worldClockWeekday1")};

    writeSettings(clock1.startsWith('[') ? clock1 : "[User Clock]\n" + clock1 + "\n");
    m_fakes->clock.setLocal(2026, 3, 2, 2, 0, 0);
    m_window->tick();

    QCOMPARE(title("worldClockPanel1"), caption);
    QCOMPARE(text("worldClockDate1"), date.isEmpty() ? before[0] : date);
    QCOMPARE(text("worldClockTime1"), time.isEmpty() ? before[1] : time);
    QCOMPARE(text("worldClockWeekday1"), weekday.isEmpty() ? before[2] : weekday);
    QCOMPARE(title("worldClockPanel2"), QStringLiteral("Paris"));
    QCOMPARE(text("localTimeLabel").split(QStringLiteral("   ")).at(1), QStringLiteral("02:00:00"));
}

void TestClockTick::unreadableOffsetUsesTheOffsetReadLast()
{
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    writeSettings("[User Clock]\nClock1=+09:00Tokyo\nClock2=+ab:cdRome\n");
    m_window = std::make_unique<MainWindow>(*m_platform, m_settings);

    QCOMPARE(title("worldClockPanel2"), QStringLiteral("Rome"));
    QCOMPARE(text("worldClockTime2"), QStringLiteral("21:00:00"));
}

void TestClockTick::fileEditedBetweenTicks()
{
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    writeSettings(
        "; my clocks\r\n[User Clock]\r\nClock2=+05:30Bombay\r\nClock3=-03:00Brasilia\r\n");
    m_window = std::make_unique<MainWindow>(*m_platform, m_settings);
    QCOMPARE(title("worldClockPanel2"), QStringLiteral("Bombay"));
    QCOMPARE(title("worldClockPanel3"), QStringLiteral("Brasilia"));

    // The key of clock 2 removed by hand, clock 3 changed: both show at the next tick.
    writeSettings("; my clocks\r\n[User Clock]\r\nClock3=+10:00Sydney\r\n");
    m_fakes->clock.advance(1);
    m_window->tick();

    QCOMPARE(title("worldClockPanel2"), QStringLiteral("Paris"));
    QCOMPARE(text("worldClockTime2"), QStringLiteral("13:00:01"));
    QCOMPARE(title("worldClockPanel3"), QStringLiteral("Sydney"));
    QCOMPARE(text("worldClockTime3"), QStringLiteral("22:00:01"));
}

void TestClockTick::zoneLine_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("line");

    // Local 2026-03-02 12:00:00 at UTC+08:00, so 04:00 UTC.
    QTest::newRow("1 Eniwetok") << 1 << "01/03/2026   16:00:00   Sunday";
    QTest::newRow("17 Newfoundland") << 17 << "02/03/2026   00:30:00   Monday";
    QTest::newRow("23 Greenwich") << 23 << "02/03/2026   04:00:00   Monday";
    QTest::newRow("40 Kabul") << 40 << "02/03/2026   08:30:00   Monday";
    QTest::newRow("43 Bombay") << 43 << "02/03/2026   09:30:00   Monday";
}

void TestClockTick::zoneLine()
{
    QFETCH(int, entry);
    QFETCH(QString, line);
    m_fakes->clock.setUtcOffset(8 * 3600);
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    m_window = std::make_unique<MainWindow>(*m_platform, m_settings);
    auto *zones = m_window->findChild<QComboBox *>(QStringLiteral("zoneCombo"));

    zones->setCurrentIndex(entry - 1);
    m_window->tick();

    QCOMPARE(text("zoneTimeLabel"), line);
}

void TestClockTick::zoneLineWithoutSelectionKeepsTheLastZone()
{
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    m_window = std::make_unique<MainWindow>(*m_platform, m_settings);
    auto *zones = m_window->findChild<QComboBox *>(QStringLiteral("zoneCombo"));
    zones->setCurrentIndex(39); // Kabul, +04:30
    m_window->tick();

    zones->setCurrentIndex(-1);
    m_fakes->clock.advance(60);
    m_window->tick();

    QCOMPARE(text("zoneTimeLabel"), QStringLiteral("02/03/2026   16:31:00   Monday"));
}

void TestClockTick::timeLabelsStandOut()
{
    m_window = std::make_unique<MainWindow>(*m_platform, m_settings);
    for (const char *name :
         {"worldClockTime1", "worldClockTime2", "worldClockTime3", "worldClockTime4"}) {
        const auto *label = m_window->findChild<QLabel *>(QString::fromLatin1(name));
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(label->font().italic());
        QCOMPARE(label->foregroundRole(), QPalette::Highlight);
    }
}

QTEST_MAIN(TestClockTick)
#include "tst_ClockTick.moc"
