// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "TestFiles.h"
#include "alarm/LastCheckFile.h"
#include "app/MainWindow.h"
#include "settings/SettingsFile.h"
#include "worldclock/SetUserClockDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The world clocks in the main window: the one-second tick shows the local line, the four
// panels as the settings file holds them at that tick, and the zone line; Set User Clock
// stores the chosen clocks.
class TestClockTick : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets its own temporary folder and fakes; the settings path sits in a horavia
    // subfolder that writeSettings creates on demand.
    void init();
    void cleanup();
    void panelOne_data();
    void panelOne();
    void unreadableOffsetUsesTheOffsetReadLast_data();
    void unreadableOffsetUsesTheOffsetReadLast();
    void fileEditedBetweenTicks();
    void panelsFollowTheirZones_data();
    void panelsFollowTheirZones();
    void panelsCrossEuropesChange();
    void zoneLine_data();
    void zoneLine();
    void zoneLineWithoutSelectionKeepsTheLastZone();
    void timeLabelsStandOut();
    void setUserClockStoresTheChoice_data();
    void setUserClockStoresTheChoice();
    void setUserClockSavedAtOnceChangesNoClock();
    void failedSaveWarnsAndKeepsTheDialog();
    void setUserClockBlocksNoOtherWindow();

private:
    void makeWindow(const QString &settingsPath = {});
    void writeSettings(const QByteArray &content);
    SetUserClockDialog *openSetUserClock();
    QString text(const char *name) const;
    QString title(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<LastCheckFile> m_lastCheck;
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// Scrolls the entry into view and clicks it, as the user does.
void clickEntry(QListWidget *list, int position)
{
    QListWidgetItem *item = list->item(position - 1);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

void TestClockTick::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("horavia/Horavia.ini"));
    m_fakes = std::make_unique<FakePlatform>();
    // The main window receives this Platform, built from the fakes, so it reads the fake clock and
    // shows its messages through the fake message box.
    m_platform = std::make_unique<Platform>(m_fakes->platform());
}

void TestClockTick::cleanup()
{
    // The window is destroyed before the settings it refers to; the last-check file and fakes are
    // replaced at the next init.
    m_window.reset();
    m_settings.reset();
}

// The main window over the settings file at settingsPath, the test's file by default.
void TestClockTick::makeWindow(const QString &settingsPath)
{
    // An empty argument selects the test's own settings path.
    m_settings = std::make_unique<SettingsFile>(settingsPath.isEmpty() ? m_path : settingsPath);
    m_lastCheck = std::make_unique<LastCheckFile>(m_dir->filePath(QStringLiteral("last-check")));
    // The window holds references to the platform, the settings and the last-check file, so all
    // three must outlive it; cleanup resets it first for that reason.
    m_window = std::make_unique<MainWindow>(*m_platform, *m_settings, *m_lastCheck);
    // The clocks are kept up to date while the window is on the screen.
    m_window->show();
}

void TestClockTick::writeSettings(const QByteArray &content)
{
    // mkpath also returns true when the folder already exists, so this is safe to call before
    // every write.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    writeWholeFile(m_path, content);
}

SetUserClockDialog *TestClockTick::openSetUserClock()
{
    m_window->showSetUserClock();
    auto *dialog = m_window->findChild<SetUserClockDialog *>();
    // Returns null if no dialog was created or it never became exposed; callers check this with
    // QVERIFY.
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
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
    // A row whose text starts with a bracket supplies its own section header, which the lower-case
    // row uses.
    QTest::addColumn<QByteArray>("clock1"); // the "Clock1" line, empty for none
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("date"); // empty: the labels keep the text they had
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("weekday");

    // Local 2026-03-02 02:00:00 (Monday).
    const int east8 = 8 * 3600;
    const int west5 = -5 * 3600;
    // Local 02:00 on 2 March at UTC+08:00 is 18:00 UTC on Sunday 1 March, and London in winter is
    // at UTC+00:00, so the panel shows 18:00:00 on 01/03/2026.
    QTest::newRow("missing key, UTC+08:00") << east8 << QByteArray() << "London"
                                            << "01/03/2026"
                                            << "18:00:00"
                                            << "Sunday";
    // At UTC-05:00 the same local time is 07:00 UTC on Monday, so London shows 07:00:00 on
    // 02/03/2026.
    QTest::newRow("missing key, UTC-05:00") << west5 << QByteArray() << "London"
                                            << "02/03/2026"
                                            << "07:00:00"
                                            << "Monday";
    // The stored value "unknown" is treated like a missing key: the built-in London clock.
    QTest::newRow("stored \"unknown\"") << east8 << QByteArray("Clock1=unknown") << "London"
                                        << "01/03/2026"
                                        << "18:00:00"
                                        << "Sunday";
    // 18:00 UTC plus 5:30 gives 23:30 on the same Sunday.
    QTest::newRow("Bombay, UTC+08:00") << east8 << QByteArray("Clock1=+05:30Bombay") << "Bombay"
                                       << "01/03/2026"
                                       << "23:30:00"
                                       << "Sunday";
    QTest::newRow("Newfoundland, UTC-05:00")
        << west5 << QByteArray("Clock1=-03:30Newfoundland") << "Newfoundland"
        << "02/03/2026"
        << "03:30:00"
        << "Monday";
    // The caption keeps the first twelve characters, "Pacific Time"; 07:00 UTC minus 8 hours gives
    // 23:00 on the day before.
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
    // With only an offset and no name, the caption is empty but the time still follows the offset:
    // 18:00 UTC plus 9 hours gives 03:00 on Monday.
    QTest::newRow("short value: empty caption") << east8 << QByteArray("Clock1=+09:00") << ""
                                                << "02/03/2026"
                                                << "03:00:00"
                                                << "Monday";
    // An empty value leaves the caption empty, and the date, time and weekday labels keep the text
    // they had before the tick.
    QTest::newRow("empty value: empty caption, labels kept") << east8 << QByteArray("Clock1=") << ""
                                                             << ""
                                                             << ""
                                                             << "";
    // A sign other than + or - still gives the caption, but the time labels are not updated.
    QTest::newRow("other sign: caption only")
        << east8 << QByteArray("Clock1=*02:00Cairo") << "Cairo"
        << ""
        << ""
        << "";
    // Section and key names are matched without regard to case.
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
    // The window is built at noon on 1 March, so before[] captures what the labels showed before
    // the settings file existed.
    m_fakes->clock.setLocal(2026, 3, 1, 12, 0, 0);
    makeWindow();
    const QString before[] = {text("worldClockDate1"), text("worldClockTime1"),
                              text("worldClockWeekday1")};

    writeSettings(clock1.startsWith('[') ? clock1 : "[User Clock]\n" + clock1 + "\n");
    // The file is written first and the clock moved afterwards; the tick reads the settings as
    // they are at that moment.
    m_fakes->clock.setLocal(2026, 3, 2, 2, 0, 0);
    m_window->tick();

    QCOMPARE(title("worldClockPanel1"), caption);
    QCOMPARE(text("worldClockDate1"), date.isEmpty() ? before[0] : date);
    QCOMPARE(text("worldClockTime1"), time.isEmpty() ? before[1] : time);
    QCOMPARE(text("worldClockWeekday1"), weekday.isEmpty() ? before[2] : weekday);
    // Panel 2 has no stored value, so it keeps its built-in caption.
    QCOMPARE(title("worldClockPanel2"), QStringLiteral("Paris"));
    // The local line's fields are separated by three blanks, and the second field is the machine's
    // local time, whatever the machine's offset is.
    QCOMPARE(text("localTimeLabel").split(QStringLiteral("   ")).at(1), QStringLiteral("02:00:00"));
}

void TestClockTick::unreadableOffsetUsesTheOffsetReadLast_data()
{
    QTest::addColumn<QByteArray>("clocks"); // the "User Clock" lines
    QTest::addColumn<int>("panel");         // the panel of the unreadable offset
    QTest::addColumn<QString>("atStart");   // its time when the window opens
    QTest::addColumn<QString>("nextTick");  // and one second later

    // Local and UTC 2026-03-02 12:00:00.
    QTest::newRow("the clock before it")
        << QByteArray("Clock1=+09:00Tokyo\nClock2=+ab:cdRome") << 2 << "21:00:00"
        << "21:00:01";
    // Clock2 is missing, so its built-in Paris clock is shown; it does not count as an offset
    // read, and Rome takes Tokyo's +09:00.
    QTest::newRow("a built-in clock between does not count")
        << QByteArray("Clock1=+09:00Tokyo\nClock3=+0x:00Rome") << 3 << "21:00:00"
        << "21:00:01";
    // With no offset read yet, Rome shows UTC itself.
    QTest::newRow("none read yet: no offset") << QByteArray("Clock1=+ab:cdRome") << 1 << "12:00:00"
                                              << "12:00:01";
    // At the first reading nothing comes before Rome, so it shows 12:00; the offset remembered at
    // the next tick is Bombay's +05:30 from the previous pass, which gives 17:30:01.
    QTest::newRow("the last clock of the tick before")
        << QByteArray("Clock1=+ab:cdRome\nClock4=+05:30Bombay") << 1 << "12:00:00"
        << "17:30:01";
}

void TestClockTick::unreadableOffsetUsesTheOffsetReadLast()
{
    QFETCH(QByteArray, clocks);
    QFETCH(int, panel);
    QFETCH(QString, atStart);
    QFETCH(QString, nextTick);
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    writeSettings("[User Clock]\n" + clocks + "\n");
    // The settings are written before the window exists, so the opening values come from the file
    // without any tick.
    makeWindow();
    const QByteArray time = "worldClockTime" + QByteArray::number(panel);

    QCOMPARE(title(QByteArray("worldClockPanel" + QByteArray::number(panel)).constData()),
             QStringLiteral("Rome"));
    QCOMPARE(text(time.constData()), atStart);
    m_fakes->clock.advance(1);
    m_window->tick();
    QCOMPARE(text(time.constData()), nextTick);
}

void TestClockTick::fileEditedBetweenTicks()
{
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    // The file uses CRLF line endings and starts with a comment line; both must be read like plain
    // lines.
    writeSettings(
        "; my clocks\r\n[User Clock]\r\nClock2=+05:30Bombay\r\nClock3=-03:00Brasilia\r\n");
    makeWindow();
    QCOMPARE(title("worldClockPanel2"), QStringLiteral("Bombay"));
    QCOMPARE(title("worldClockPanel3"), QStringLiteral("Brasilia"));

    // The key of clock 2 removed by hand, clock 3 changed: both show at the next tick.
    writeSettings("; my clocks\r\n[User Clock]\r\nClock3=+10:00Sydney\r\n");
    m_fakes->clock.advance(1);
    m_window->tick();

    // Without its key, panel 2 falls back to the built-in Paris, which is UTC+01:00 in March:
    // 12:00:01 UTC shows as 13:00:01.
    QCOMPARE(title("worldClockPanel2"), QStringLiteral("Paris"));
    QCOMPARE(text("worldClockTime2"), QStringLiteral("13:00:01"));
    QCOMPARE(title("worldClockPanel3"), QStringLiteral("Sydney"));
    // The stored +10:00 is not used as a fixed offset here; Sydney follows its own zone rules.
    QCOMPARE(text("worldClockTime3"), QStringLiteral("23:00:01")); // summer time there
}

void TestClockTick::panelsFollowTheirZones_data()
{
    QTest::addColumn<QByteArray>("clocks"); // the "User Clock" lines
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QStringList>("times"); // the four panels' times

    const QDateTime july(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
    const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    // At 12:00 UTC in July, London shows 13:00, Paris 14:00, Tokyo 21:00 and New York 08:00, each
    // on summer time where it has one.
    QTest::newRow("built-in clocks in July")
        << QByteArray() << july << QStringList{"13:00:00", "14:00:00", "21:00:00", "08:00:00"};
    QTest::newRow("built-in clocks in January")
        << QByteArray() << january << QStringList{"12:00:00", "13:00:00", "21:00:00", "07:00:00"};
    // Values that match the built-in clocks behave exactly like no values at all.
    QTest::newRow("built-in clocks stored by Defaults, in July")
        << QByteArray("Clock1=+00:00London\nClock2=+01:00Paris\nClock3=+09:00Tokyo\n"
                      "Clock4=-05:00New York\n")
        << july << QStringList{"13:00:00", "14:00:00", "21:00:00", "08:00:00"};
    // Entries from the catalogue follow their zones: Newfoundland shows 09:30 at -02:30, Bern
    // shows 14:00 even with a trailing blank, Arizona stays at -07:00 and shows 05:00, and Sydney
    // shows its winter 22:00.
    QTest::newRow("catalogue entries in July")
        << QByteArray("Clock1=-03:30Newfoundland\nClock2=+01:00Bern \nClock3=-07:00Arizona\n"
                      "Clock4=+10:00Sydney\n")
        << july << QStringList{"09:30:00", "14:00:00", "05:00:00", "22:00:00"};
    // In January: Sydney at +11 shows 23:00, Santiago at -03 shows 09:00, Adelaide at +10:30 shows
    // 22:30, and Auckland at +13 shows 01:00 on the next day.
    QTest::newRow("southern summer in January")
        << QByteArray("Clock1=+10:00Sydney\nClock2=-04:00Santiago\nClock3=+09:30Adelaide\n"
                      "Clock4=+12:00Auckland\n")
        << january << QStringList{"23:00:00", "09:00:00", "22:30:00", "01:00:00"};
    // A name paired with an offset that is not its catalogue entry keeps the stored offset
    // unchanged: London at +05:00 shows 17:00, and New York at -06:00 shows 06:00.
    QTest::newRow("hand-edited names and fixed offsets keep theirs in July")
        << QByteArray("Clock1=+05:00London\nClock2=-06:00New York\n"
                      "Clock3=+00:00Greenwich Mean Time \nClock4=-02:00Mid-Atlantic\n")
        << july << QStringList{"17:00:00", "06:00:00", "12:00:00", "10:00:00"};
}

void TestClockTick::panelsFollowTheirZones()
{
    QFETCH(QByteArray, clocks);
    QFETCH(QDateTime, utc);
    QFETCH(QStringList, times);
    // The machine's own zone plays no part.
    m_fakes->clock.setUtcOffset(8 * 3600);
    // With the machine at UTC+08:00, a local time eight hours ahead makes UTC equal to the row's
    // value.
    m_fakes->clock.setLocal(utc.addSecs(8 * 3600));
    // With no stored clocks, no settings file is written at all.
    if (!clocks.isEmpty())
        writeSettings("[User Clock]\n" + clocks);
    makeWindow();

    QStringList shown;
    for (const char *name :
         {"worldClockTime1", "worldClockTime2", "worldClockTime3", "worldClockTime4"})
        shown.append(text(name));
    QCOMPARE(shown, times);
}

void TestClockTick::panelsCrossEuropesChange()
{
    // One window ticking through the last Sunday of October, 01:00 UTC, and back.
    const QDateTime change(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC);
    // One second before the change is 00:59:59 UTC: London on summer time shows 01:59:59, Paris
    // 02:59:59, and New York 20:59:59.
    m_fakes->clock.setLocal(change.addSecs(-1));
    makeWindow();
    // Tokyo, on panel 3, is left out because its time does not change at this moment.
    const auto shown = [this] {
        return QStringList{text("worldClockTime1"), text("worldClockTime2"),
                           text("worldClockTime4")};
    };
    QCOMPARE(shown(), (QStringList{"01:59:59", "02:59:59", "20:59:59"}));

    m_fakes->clock.advance(1);
    m_window->tick();
    // At 01:00 UTC, London and Paris move back an hour to 01:00 and 02:00, while New York, which
    // has not changed yet, simply reaches 21:00.
    QCOMPARE(shown(), (QStringList{"01:00:00", "02:00:00", "21:00:00"}));

    // Going back two seconds to 00:59:58 UTC must bring back summer time, so each zone's offset is
    // worked out again at every tick instead of being carried over.
    m_fakes->clock.advance(-2);
    m_window->tick();
    QCOMPARE(shown(), (QStringList{"01:59:58", "02:59:58", "20:59:58"}));
}

void TestClockTick::zoneLine_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("line");

    // Local 2026-03-02 or 2026-07-02 12:00:00 at UTC+08:00, so 04:00 UTC.
    QTest::newRow("1 Eniwetok: Kwajalein") << 3 << 1 << "02/03/2026   16:00:00   Monday";
    QTest::newRow("17 Newfoundland") << 3 << 17 << "02/03/2026   00:30:00   Monday";
    QTest::newRow("23 Greenwich") << 3 << 23 << "02/03/2026   04:00:00   Monday";
    QTest::newRow("40 Kabul") << 3 << 40 << "02/03/2026   08:30:00   Monday";
    QTest::newRow("43 Bombay") << 3 << 43 << "02/03/2026   09:30:00   Monday";
    QTest::newRow("57 Sydney in its summer") << 3 << 57 << "02/03/2026   15:00:00   Monday";
    // Eastern Time in July is at -04, so 04:00 UTC becomes midnight on Thursday 2 July.
    QTest::newRow("12 Eastern Time in July") << 7 << 12 << "02/07/2026   00:00:00   Thursday";
    QTest::newRow("17 Newfoundland in July") << 7 << 17 << "02/07/2026   01:30:00   Thursday";
    // Mid-Atlantic keeps a fixed -02:00 even in July.
    QTest::newRow("20 Mid-Atlantic keeps its offset")
        << 7 << 20 << "02/07/2026   02:00:00   Thursday";
    QTest::newRow("23 Greenwich: London in July") << 7 << 23 << "02/07/2026   05:00:00   Thursday";
    QTest::newRow("57 Sydney in July") << 7 << 57 << "02/07/2026   14:00:00   Thursday";
}

void TestClockTick::zoneLine()
{
    QFETCH(int, month);
    QFETCH(int, entry);
    QFETCH(QString, line);
    m_fakes->clock.setUtcOffset(8 * 3600);
    m_fakes->clock.setLocal(2026, month, 2, 12, 0, 0);
    makeWindow();
    auto *zones = m_window->findChild<QComboBox *>(QStringLiteral("zoneCombo"));

    // Entries are numbered from 1, while combo box indexes start at 0.
    zones->setCurrentIndex(entry - 1);
    m_window->tick();

    QCOMPARE(text("zoneTimeLabel"), line);
}

void TestClockTick::zoneLineWithoutSelectionKeepsTheLastZone()
{
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    makeWindow();
    auto *zones = m_window->findChild<QComboBox *>(QStringLiteral("zoneCombo"));
    // Kabul, entry 40, sits at index 39.
    zones->setCurrentIndex(39); // Kabul, +04:30
    m_window->tick();

    // With no entry selected, the zone line keeps showing the last zone: 12:01 UTC plus 4:30 gives
    // 16:31.
    zones->setCurrentIndex(-1);
    m_fakes->clock.advance(60);
    m_window->tick();

    QCOMPARE(text("zoneTimeLabel"), QStringLiteral("02/03/2026   16:31:00   Monday"));
}

void TestClockTick::timeLabelsStandOut()
{
    makeWindow();
    for (const char *name :
         {"worldClockTime1", "worldClockTime2", "worldClockTime3", "worldClockTime4"}) {
        const auto *label = m_window->findChild<QLabel *>(QString::fromLatin1(name));
        // The desktop's font, a third larger, in italics.
        QCOMPARE(label->font().family(), QApplication::font().family());
        // The point size must be exactly four thirds of the application font's size.
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF() * 4 / 3);
        QVERIFY(label->font().italic());
        QCOMPARE(label->foregroundRole(), QPalette::Highlight);
    }
}

void TestClockTick::setUserClockStoresTheChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("caption3"); // panel 3 after the next tick

    // After Save, the only key written is Clock3, set to Kabul; the other keys stay absent and
    // read as empty through value_or.
    QTest::newRow("Save") << "saveButton" << QStringList{"", "", "+04:30Kabul", ""} << "Kabul";
    // Defaults writes all four built-in values and ignores the Kabul choice, so panel 3 goes back
    // to Tokyo.
    QTest::newRow("Defaults") << "defaultsButton"
                              << QStringList{"+00:00London", "+01:00Paris", "+09:00Tokyo",
                                             "-05:00New York"}
                              << "Tokyo";
}

void TestClockTick::setUserClockStoresTheChoice()
{
    QFETCH(QString, button);
    QFETCH(QStringList, stored);
    QFETCH(QString, caption3);
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    writeSettings("; my clocks\n[User Clock]\nClock3=-03:00Brasilia\n");
    makeWindow();
    QPointer<SetUserClockDialog> dialog = openSetUserClock();
    QVERIFY(dialog);

    // Entry 82 is counted from 1; clickEntry turns it into list index 81.
    clickEntry(dialog->findChild<QListWidget *>(QStringLiteral("cityList3")), 82); // Kabul
    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);

    // A successful save shows no message box.
    QVERIFY(m_fakes->messages.shown.empty());
    QTRY_VERIFY(!dialog); // closed and gone
    const SettingsSnapshot settings = m_settings->read();
    QStringList values;
    for (int n = 1; n <= 4; ++n)
        values.append(settings.value(u"User Clock", QStringLiteral("Clock%1").arg(n)).value_or(""));
    QCOMPARE(values, stored);
    // Saving keeps the leading comment line of the file.
    QVERIFY(readWholeFile(m_path).startsWith("; my clocks\n"));

    m_fakes->clock.advance(1);
    m_window->tick();
    QCOMPARE(title("worldClockPanel3"), caption3);
}

void TestClockTick::setUserClockSavedAtOnceChangesNoClock()
{
    const QByteArray file = "; my clocks\n[User Clock]\nClock1=+01:00Bern \nClock2=+05:00London\n"
                            "Clock4=-04:00Santiago\n";
    m_fakes->clock.setLocal(2026, 3, 2, 12, 0, 0);
    writeSettings(file);
    makeWindow();
    QPointer<SetUserClockDialog> dialog = openSetUserClock();
    QVERIFY(dialog);

    // Each list on its clock: Bern, nothing for the hand-edited London, Tokyo, Santiago.
    QList<int> rows;
    for (int n = 1; n <= 4; ++n) {
        const auto *list = dialog->findChild<QListWidget *>(QStringLiteral("cityList%1").arg(n));
        const QList<QListWidgetItem *> selected = list->selectedItems();
        rows.append(selected.isEmpty() ? -1 : list->row(selected.first()));
    }
    // The rows are counted from 0. The hand-edited London at +05:00 matches no entry and so
    // selects nothing, while the missing Clock3 selects the built-in Tokyo.
    QCOMPARE(rows, (QList<int>{39, -1, 106, 22}));

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("saveButton")),
                      Qt::LeftButton);

    QTRY_VERIFY(!dialog);
    QVERIFY(m_fakes->messages.shown.empty());
    // Saving without any change leaves the file byte for byte as it was, including Bern's trailing
    // blank and the hand-edited London.
    QCOMPARE(readWholeFile(m_path), file);
}

void TestClockTick::failedSaveWarnsAndKeepsTheDialog()
{
    // The settings file's folder is a plain file: no write can succeed, whoever runs this.
    const QString blocker = m_dir->filePath(QStringLiteral("plain"));
    writeWholeFile(blocker, "not a folder\n");
    const QString path = blocker + QStringLiteral("/Horavia.ini");
    makeWindow(path);
    QPointer<SetUserClockDialog> dialog = openSetUserClock();
    QVERIFY(dialog);
    auto *kabulList = dialog->findChild<QListWidget *>(QStringLiteral("cityList3"));
    clickEntry(kabulList, 82);

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("saveButton")),
                      Qt::LeftButton);

    QCOMPARE(m_fakes->messages.shown.size(), std::size_t(1));
    const FakeMessageBox::Shown &warning = m_fakes->messages.shown.front();
    QCOMPARE(warning.kind, QStringLiteral("warning"));
    QCOMPARE(warning.title, QStringLiteral("Horavia"));
    QVERIFY2(warning.text.contains(path), qPrintable(warning.text));
    // The text shown must include both the path and the settings store's own error string.
    QVERIFY2(!m_settings->errorString().isEmpty(), "the store keeps the reason");
    QVERIFY2(warning.text.contains(m_settings->errorString()), qPrintable(warning.text));
    QCOMPARE(readWholeFile(blocker), QByteArray("not a folder\n"));

    // The dialog stays open with the user's choices, to try again.
    QTest::qWait(0);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(kabulList->currentRow(), 81);
    // selection() is counted from 0, so index 2 is the third clock.
    QCOMPARE(dialog->selection()[2], QStringLiteral("+04:30Kabul"));

    // With the obstacle gone, Save stores the choice and closes the dialog.
    QVERIFY(QFile::remove(blocker));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("saveButton")),
                      Qt::LeftButton);
    // The count is still one, so the successful save added no new message.
    QCOMPARE(m_fakes->messages.shown.size(), std::size_t(1));
    QTRY_VERIFY(!dialog);
    QCOMPARE(m_settings->read().value(u"User Clock", u"Clock3"), QStringLiteral("+04:30Kabul"));
}

void TestClockTick::setUserClockBlocksNoOtherWindow()
{
    makeWindow();
    // Showing the window again is harmless; the test needs it exposed so that the dialog's
    // modality can be judged.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    SetUserClockDialog *dialog = openSetUserClock();
    QVERIFY(dialog);

    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The main window's menus still answer: a second opening finds the same dialog.
    m_window->showSetUserClock();
    // Opening the dialog a second time reuses the dialog that is already open instead of adding
    // another.
    QCOMPARE(m_window->findChildren<SetUserClockDialog *>().size(), 1);
}

QTEST_MAIN(TestClockTick)
#include "tst_ClockTick.moc"
