// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "TestFiles.h"
#include "alarm/AlarmCenter.h"
#include "alarm/AlarmEditor.h"
#include "alarm/AlarmNotice.h"
#include "alarm/AlarmRinger.h"
#include "alarm/AlarmStore.h"
#include "alarm/LastCheckFile.h"
#include "alarm/ShutdownCountdown.h"
#include "app/MainWindow.h"
#include "app/TrayIcon.h"
#include "platform/QtMessageBox.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

// Start-up, hiding and restoring, Exit and the single running copy.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startUpWithoutSettingsFile();
    void closeAndMinimiseHideToTheTray_data();
    void closeAndMinimiseHideToTheTray();
    void withoutTrayTheWindowIconifies();
    void trayActivationRestores_data();
    void trayActivationRestores();
    void exitClosesWindowsNewestFirst();
    void menuCaptions();
    void trayMenuCaptions();
    void hiddenClocksCatchUpOnShowing();
    void unreadableSettingsAreReportedOnce();
    void countdownAnswersWhileEveryOtherWindowIsOpen();
    void clocksAndMenusGoOnWhileASoundPlays();
    void startInTray_data();
    void startInTray();
    void startAtLoginFollowsTheEntry_data();
    void startAtLoginFollowsTheEntry();
    void firstAlarmOffersStartAtLoginOnce();
    void startAtLoginOfferedOnlyForTheFirstAlarm_data();
    void startAtLoginOfferedOnlyForTheFirstAlarm();
    void trayTipNamesTheNextAlarm();

private:
    void storeAlarm(AlarmSlot slot, const QString &time, const QString &shutdown);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<LastCheckFile> m_lastCheck;
    std::unique_ptr<FakePlatform> m_fakes;
};

namespace {

QString labelText(const QWidget &window, const char *name)
{
    return window.findChild<QLabel *>(QString::fromLatin1(name))->text();
}

QString frameTitle(const QWidget &window, const char *name)
{
    return window.findChild<QGroupBox *>(QString::fromLatin1(name))->title();
}

// Menu captions in order, "-" for a separator, submenus as "caption>" then their items.
QStringList captions(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            result << QStringLiteral("-");
        else if (action->menu())
            result << action->text() + u'>' << captions(action->menu()) << QStringLiteral("<");
        else if (action->isVisible())
            result << action->text();
    }
    return result;
}

} // namespace

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_settings = std::make_unique<SettingsFile>(m_dir->filePath(QStringLiteral("Horavia.ini")));
    m_lastCheck = std::make_unique<LastCheckFile>(m_dir->filePath(QStringLiteral("last-check")));
    m_fakes = std::make_unique<FakePlatform>();
    m_fakes->clock.setUtcOffset(8 * 3600);
    m_fakes->clock.setLocal(2026, 6, 2, 2, 0, 0);
}

void TestMainWindow::startUpWithoutSettingsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("horavia/Horavia.ini"));
    Platform platform = m_fakes->platform();
    SettingsFile settings(path);
    MainWindow window(platform, settings, *m_lastCheck);

    QCOMPARE(window.windowTitle(), QStringLiteral(" Horavia"));
    QCOMPARE(labelText(window, "localTimeLabel"),
             QStringLiteral("02/06/2026   02:00:00   Tuesday"));
    QCOMPARE(frameTitle(window, "worldClockPanel1"), QStringLiteral("London"));
    QCOMPARE(frameTitle(window, "worldClockPanel2"), QStringLiteral("Paris"));
    QCOMPARE(frameTitle(window, "worldClockPanel3"), QStringLiteral("Tokyo"));
    QCOMPARE(frameTitle(window, "worldClockPanel4"), QStringLiteral("New York"));
    // London at local 02:00 on the 2nd, eight hours east of UTC: 18:00 UTC on the 1st, 19:00
    // in London's summer time; New York four hours behind UTC in its summer.
    QCOMPARE(labelText(window, "worldClockDate1"), QStringLiteral("01/06/2026"));
    QCOMPARE(labelText(window, "worldClockTime1"), QStringLiteral("19:00:00"));
    QCOMPARE(labelText(window, "worldClockWeekday1"), QStringLiteral("Monday"));
    QCOMPARE(labelText(window, "worldClockTime4"), QStringLiteral("14:00:00"));
    auto *zones = window.findChild<QComboBox *>(QStringLiteral("zoneCombo"));
    QCOMPARE(zones->count(), 63);
    QCOMPARE(zones->currentText(), QStringLiteral("Eniwetok, Kwajalein"));
    // Kwajalein, twelve hours east of UTC.
    QCOMPARE(labelText(window, "zoneTimeLabel"), QStringLiteral("02/06/2026   06:00:00   Tuesday"));
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    // The tray icon (and the system bus, in the program) come once the window has been
    // painted.
    QSignalSpy startedUp(&window, &MainWindow::startedUp);
    QVERIFY(!window.trayIcon()->icon()->isVisible());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.trayIcon()->icon()->isVisible());
    QCOMPARE(startedUp.count(), 1);
    QCOMPARE(window.trayIcon()->icon()->toolTip(), QStringLiteral("Horavia 1.21"));

    window.tick();
    QVERIFY2(QDir(dir.path()).isEmpty(), "start-up and the tick must not create the file");
    QVERIFY(!QFile::exists(SettingsFile::defaultPath()));
}

void TestMainWindow::closeAndMinimiseHideToTheTray_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("close button") << false;
    QTest::newRow("minimise button") << true;
}

void TestMainWindow::closeAndMinimiseHideToTheTray()
{
    QFETCH(bool, minimise);
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (minimise)
        window.setWindowState(Qt::WindowMinimized);
    else
        QVERIFY(!window.close());

    QTRY_VERIFY(!window.isVisible());
    QTRY_VERIFY(window.trayIcon()->icon()->isVisible());
    QCOMPARE(exits.count(), 0);

    window.restore();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

void TestMainWindow::withoutTrayTheWindowIconifies()
{
    m_fakes->trayHost.isAvailable = false;
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!window.close());

    QVERIFY(window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestMainWindow::trayActivationRestores_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<bool>("activationOnlyHost");
    QTest::addColumn<bool>("restores");

    QTest::newRow("double-click") << QSystemTrayIcon::DoubleClick << false << true;
    QTest::newRow("single click") << QSystemTrayIcon::Trigger << false << false;
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << false << false;
    QTest::newRow("activation on a StatusNotifier host")
        << QSystemTrayIcon::Trigger << true << true;
}

void TestMainWindow::trayActivationRestores()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(bool, activationOnlyHost);
    QFETCH(bool, restores);
    m_fakes->trayHost.activationOnly = activationOnlyHost;
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.close();
    QTRY_VERIFY(!window.isVisible());

    emit window.trayIcon()->icon()->activated(reason);

    QCOMPARE(window.isVisible(), restores);
}

void TestMainWindow::exitClosesWindowsNewestFirst()
{
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    QSignalSpy exits(&window, &MainWindow::exitRequested);
    window.show();

    QStringList closed;
    class CloseRecorder : public QWidget
    {
    public:
        CloseRecorder(const QString &name, QStringList &log) : m_name(name), m_log(log) {}

    protected:
        void closeEvent(QCloseEvent *) override { m_log << m_name; }

    private:
        QString m_name;
        QStringList &m_log;
    };
    CloseRecorder first(QStringLiteral("first"), closed);
    CloseRecorder second(QStringLiteral("second"), closed);
    first.show();
    second.show();

    window.trayIcon()->exitAction->trigger();

    QCOMPARE(closed, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    QVERIFY(!window.isVisible());
    QVERIFY(!window.trayIcon()->icon()->isVisible());
    QCOMPARE(exits.count(), 1);
}

void TestMainWindow::menuCaptions()
{
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    QStringList menus;
    for (const QAction *action : window.menuBar()->actions())
        menus << action->text() + u'>' << captions(action->menu()) << QStringLiteral("<");

    const QStringList expected{
        "&File>",
        "E&xit  ",
        "<",
        "&Adjust>",
        "Adjust &Date/Time...",
        "Adjust From &Internet",
        "<",
        "&Tools>",
        "&Alarm Timer>",
        "&New Alarm...",
        "-",
        "<",
        "&Calendar...",
        "Set &User Clock...",
        "Start at &Login",
        "<",
        "&Help>",
        "&Contents",
        "-",
        "Horavia &Home Page",
        "&About Horavia...",
        "<",
    };
    QCOMPARE(menus, expected);

    const auto *contents = window.findChild<QAction *>(QStringLiteral("actionContents"));
    QCOMPARE(contents->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestMainWindow::trayMenuCaptions()
{
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    const QMenu *menu = window.trayIcon()->menu();

    QCOMPARE(menu->objectName(), QStringLiteral("trayMenu"));
    const QStringList expected{
        "&Restore",
        "-",
        "A&djust Date/Time...",
        "Adjust From &Internet",
        "-",
        "Alarm &Timer",
        "&Calendar...",
        "Set &User Clock...",
        "Start at &Login",
        "-",
        "&Help>",
        "&Contents",
        "-",
        "Horavia Home &Page",
        "&About Horavia...",
        "<",
        "-",
        "E&xit",
    };
    QCOMPARE(captions(menu), expected);
    for (const QAction *action : menu->actions())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
}

void TestMainWindow::storeAlarm(AlarmSlot slot, const QString &time, const QString &shutdown)
{
    QVERIFY(m_settings->write(AlarmStore::section(slot), {{"ATime", time},
                                                          {"ADays", EveryDayMask},
                                                          {"AMessage", "0"},
                                                          {"AWavFile", "0"},
                                                          {"AExeFile", "0"},
                                                          {"ACloseInfo", shutdown}}));
}

void TestMainWindow::hiddenClocksCatchUpOnShowing()
{
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    window.show();
    window.close(); // into the tray
    QVERIFY(!window.isVisible());
    m_fakes->clock.advance(65);
    window.tick();
    // Nobody sees the clocks in the tray; they are up to date as soon as the window shows.
    QCOMPARE(labelText(window, "localTimeLabel"),
             QStringLiteral("02/06/2026   02:00:00   Tuesday"));
    window.trayIcon()->restoreAction->trigger();
    QCOMPARE(labelText(window, "localTimeLabel"),
             QStringLiteral("02/06/2026   02:01:05   Tuesday"));
    QCOMPARE(labelText(window, "worldClockTime1"), QStringLiteral("19:01:05"));
}

void TestMainWindow::unreadableSettingsAreReportedOnce()
{
    // A folder where the file should be: it cannot be read, and nothing may be written over it.
    QVERIFY(QDir().mkpath(m_settings->path()));
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    window.show();
    QTRY_COMPARE(m_fakes->messages.shown.size(), size_t(1));
    QVERIFY2(m_fakes->messages.shown.front().text.contains(m_settings->path()),
             qPrintable(m_fakes->messages.shown.front().text));
    QCOMPARE(frameTitle(window, "worldClockPanel1"), QStringLiteral("London"));
    for (int second = 0; second < 3; ++second) {
        m_fakes->clock.advance(1);
        window.tick();
    }
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));

    // A readable file says nothing.
    m_fakes->messages.shown.clear();
    SettingsFile readable(m_dir->filePath(QStringLiteral("other.ini")));
    MainWindow second(platform, readable, *m_lastCheck);
    QCoreApplication::processEvents();
    QVERIFY(m_fakes->messages.shown.empty());
}

void TestMainWindow::countdownAnswersWhileEveryOtherWindowIsOpen()
{
    // Every window and box Horavia can show is open when a shutdown alarm rings: Set User
    // Clock, Calendar, About, the alarm editor with its program chooser, and the real "all
    // slots in use" message box. The countdown still takes the click on Cancel.
    for (AlarmSlot slot = 1; slot <= 20; ++slot)
        storeAlarm(slot, QStringLiteral("2026-06-02 07:00:00"), QStringLiteral("0"));
    storeAlarm(1, QStringLiteral("2026-06-02 02:00:05"), QStringLiteral("1"));
    QtMessageBox messages;
    FakePlatform &f = *m_fakes;
    Platform platform{f.clock,      f.sound,  f.launcher, f.shell,     f.dateTimePanel, f.power,
                      f.timeSetter, messages, f.trayHost, f.autostart, f.sleep,         f.notifier};
    MainWindow window(platform, *m_settings, *m_lastCheck);
    window.show();
    window.showSetUserClock();
    window.showCalendar();
    window.showAbout();
    window.newAlarm();
    AlarmEditor *editor = window.alarms()->editor();
    QVERIFY(editor);
    editor->findChild<QCheckBox *>(QStringLiteral("programBox"))->click();
    editor->findChild<QPushButton *>(QStringLiteral("programBrowseButton"))->click();
    editor->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QTRY_VERIFY(editor->findChild<QFileDialog *>() &&
                editor->findChild<QFileDialog *>()->isVisible());
    QTRY_VERIFY(editor->findChild<QMessageBox *>() &&
                editor->findChild<QMessageBox *>()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    for (int second = 1; second <= 5; ++second) {
        m_fakes->clock.advance(1);
        window.tick();
    }
    ShutdownCountdown *countdown = window.alarms()->ringer()->countdown();
    QVERIFY(countdown);
    QVERIFY(QTest::qWaitForWindowExposed(countdown));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    auto *cancel = countdown->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    // Clicked through the window system, which drops input to windows a modal one blocks.
    QTest::mouseClick(countdown->windowHandle(), Qt::LeftButton, {},
                      cancel->mapTo(countdown, cancel->rect().center()));
    QTRY_VERIFY(!window.alarms()->ringer()->countdown());
    QCOMPARE(m_fakes->power.powerOffs, 0);

    AlarmNotice *notice = window.alarms()->ringer()->notice();
    QVERIFY(notice);
    auto *accept = notice->findChild<QPushButton *>(QStringLiteral("acceptButton"));
    QTest::mouseClick(notice->windowHandle(), Qt::LeftButton, {},
                      accept->mapTo(notice, accept->rect().center()));
    QTRY_VERIFY(!window.alarms()->ringer()->notice());
    window.exitProgram();
}

void TestMainWindow::clocksAndMenusGoOnWhileASoundPlays()
{
    QVERIFY(m_settings->write(u"Alarm1", {{"ATime", "2026-06-02 02:00:01"},
                                          {"ADays", EveryDayMask},
                                          {"AWavFile", "1"},
                                          {"AExeFile", "1after-the-sound"}}));
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    window.show();
    for (int second = 1; second <= 4; ++second) {
        m_fakes->clock.advance(1);
        window.tick();
    }
    QVERIFY(m_fakes->sound.isPlaying());
    QCOMPARE(labelText(window, "localTimeLabel"),
             QStringLiteral("02/06/2026   02:00:04   Tuesday"));
    QCOMPARE(labelText(window, "worldClockTime1"), QStringLiteral("19:00:04"));
    window.trayIcon()->calendarAction->trigger();
    bool calendarOpen = false;
    for (QWidget *top : QApplication::topLevelWidgets())
        calendarOpen |= top->isVisible() && top->windowTitle() == QStringLiteral(" Calendar");
    QVERIFY(calendarOpen);
    QVERIFY(m_fakes->launcher.started.isEmpty());

    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"after-the-sound"});
    window.exitProgram();
}

void TestMainWindow::startInTray_data()
{
    QTest::addColumn<bool>("trayAvailable");
    QTest::newRow("with a tray") << true;
    QTest::newRow("without a tray") << false;
}

void TestMainWindow::startInTray()
{
    QFETCH(bool, trayAvailable);
    m_fakes->trayHost.isAvailable = trayAvailable;
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);

    window.startInTray();

    // Start-up finishes although the window is never painted: the icon comes.
    QTRY_VERIFY(window.trayIcon()->icon()->isVisible());
    QCOMPARE(window.isVisible(), !trayAvailable);
    if (trayAvailable) {
        window.restore();
        QVERIFY(window.isVisible());
    }
}

void TestMainWindow::startAtLoginFollowsTheEntry_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("Tools menu") << "actionStartAtLogin";
    QTest::newRow("tray menu") << "tray";
}

void TestMainWindow::startAtLoginFollowsTheEntry()
{
    QFETCH(QString, place);
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    auto *menuAction = window.findChild<QAction *>(QStringLiteral("actionStartAtLogin"));
    QAction *trayAction = window.trayIcon()->startAtLoginAction;
    QAction *action = place == QLatin1String("tray") ? trayAction : menuAction;
    QVERIFY(action->isCheckable());
    QVERIFY(!action->isChecked());

    action->trigger();
    QVERIFY(m_fakes->autostart.enabled);
    QVERIFY(menuAction->isChecked());
    QVERIFY(trayAction->isChecked());

    action->trigger();
    QVERIFY(!m_fakes->autostart.enabled);
    QVERIFY(!menuAction->isChecked());
    QVERIFY(!trayAction->isChecked());

    // An entry that cannot be written: the mark stays off and the user is told.
    m_fakes->autostart.failing = true;
    action->trigger();
    QVERIFY(!menuAction->isChecked());
    QVERIFY(!trayAction->isChecked());
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown[0].kind, QStringLiteral("warning"));
    QCOMPARE(m_fakes->messages.shown[0].text,
             QStringLiteral("Horavia could not be set to start at login.\nPermission denied"));

    // Changed from outside: the marks follow when a menu opens.
    m_fakes->autostart.enabled = true;
    emit window.trayIcon()->menu()->aboutToShow();
    QVERIFY(menuAction->isChecked());
    QVERIFY(trayAction->isChecked());
}

void TestMainWindow::firstAlarmOffersStartAtLoginOnce()
{
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    const auto saveNewAlarm = [&window] {
        window.newAlarm();
        window.alarms()->editor()->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    };
    const QString question =
        QStringLiteral("Alarms ring only while Horavia runs. Start it at login?");

    saveNewAlarm();
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown[0].kind, QStringLiteral("question"));
    QCOMPARE(m_fakes->messages.shown[0].text, question);
    // The menu stays usable while the question waits.
    QVERIFY(!QApplication::activeModalWidget());
    m_fakes->messages.answer(true);
    QVERIFY(m_fakes->autostart.enabled);
    QVERIFY(window.trayIcon()->startAtLoginAction->isChecked());
    QCOMPARE(m_settings->read().value(u"Alarm Options", u"StartAtLoginOffered"),
             std::optional<QString>(QStringLiteral("1")));

    // Asked once: not again for the next first alarm, even after starting at login stopped.
    window.trayIcon()->startAtLoginAction->trigger();
    QVERIFY(!m_fakes->autostart.enabled);
    QVERIFY(m_settings->removeSection(AlarmStore::section(1)));
    saveNewAlarm();
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
}

void TestMainWindow::startAtLoginOfferedOnlyForTheFirstAlarm_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("offered");

    QTest::newRow("first alarm, answered No") << "first" << true;
    QTest::newRow("second alarm") << "second" << false;
    QTest::newRow("the only alarm edited") << "edit" << false;
    QTest::newRow("already starts at login") << "starts at login" << false;
    QTest::newRow("offered before") << "offered" << false;
    QTest::newRow("all slots in use") << "full" << false;
}

void TestMainWindow::startAtLoginOfferedOnlyForTheFirstAlarm()
{
    QFETCH(QString, situation);
    QFETCH(bool, offered);
    if (situation == QLatin1String("second") || situation == QLatin1String("edit"))
        storeAlarm(1, QStringLiteral("2026-06-01 07:00:00"), QStringLiteral("0"));
    if (situation == QLatin1String("full")) {
        for (AlarmSlot slot = FirstAlarmSlot; slot <= LastAlarmSlot; ++slot)
            storeAlarm(slot, QStringLiteral("2026-06-01 07:00:00"), QStringLiteral("0"));
    }
    m_fakes->autostart.enabled = situation == QLatin1String("starts at login");
    if (situation == QLatin1String("offered"))
        QVERIFY(m_settings->write(u"Alarm Options", {{"StartAtLoginOffered", "1"}}));
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);

    if (situation == QLatin1String("edit"))
        window.alarms()->editAlarm(1, QStringLiteral("Alarm 1"));
    else
        window.newAlarm();
    window.alarms()->editor()->findChild<QPushButton *>(QStringLiteral("okButton"))->click();

    QCOMPARE(m_fakes->messages.questionOpen(), offered);
    if (!offered)
        return;
    m_fakes->messages.answer(false);
    QVERIFY(!m_fakes->autostart.enabled);
    QVERIFY(!window.trayIcon()->startAtLoginAction->isChecked());
    QVERIFY(m_settings->read().value(u"Alarm Options", u"StartAtLoginOffered"));
}

void TestMainWindow::trayTipNamesTheNextAlarm()
{
    // Tuesday 2 June 2026, 02:00 local.
    QVERIFY(m_settings->write(AlarmStore::section(3), {{"ATime", "2026-06-01 07:00:00"},
                                                       {"ADays", EveryDayMask},
                                                       {"AMessage", "Time to get up\\nNow"}}));
    Platform platform = m_fakes->platform();
    MainWindow window(platform, *m_settings, *m_lastCheck);
    const QSystemTrayIcon *icon = window.trayIcon()->icon();
    QCOMPARE(icon->toolTip(),
             QStringLiteral("Horavia 1.21\nNext alarm: Tue 07:00, Time to get up"));

    // Past the alarm, the tick finds the next day's.
    m_fakes->clock.setLocal(2026, 6, 2, 7, 0, 1);
    window.tick();
    QCOMPARE(icon->toolTip(),
             QStringLiteral("Horavia 1.21\nNext alarm: Wed 07:00, Time to get up"));

    // Removed: the title alone.
    QVERIFY(m_settings->removeSection(AlarmStore::section(3)));
    window.tick();
    QCOMPARE(icon->toolTip(), QStringLiteral("Horavia 1.21"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
