// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "app/Form1.h"
#include "app/SingleInstance.h"
#include "app/TrayIcon.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

// Start-up, hiding and restoring, Exit and the single running copy.
class TestForm1 : public QObject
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
    void singleInstance();

private:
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

void TestForm1::init()
{
    QFile::remove(SettingsPath());
    m_fakes = std::make_unique<FakePlatform>();
    m_fakes->clock.setUtcOffset(8 * 3600);
    m_fakes->clock.setLocal(2026, 6, 2, 2, 0, 0);
}

void TestForm1::startUpWithoutSettingsFile()
{
    Platform platform = m_fakes->platform();
    Form1 window(platform);

    QCOMPARE(window.windowTitle(), QStringLiteral(" Horavia"));
    QCOMPARE(labelText(window, "Label1"), QStringLiteral("02/06/2026   02:00:00   Tuesday"));
    QCOMPARE(frameTitle(window, "Frame4"), QStringLiteral("London"));
    QCOMPARE(frameTitle(window, "Frame5"), QStringLiteral("Paris"));
    QCOMPARE(frameTitle(window, "Frame6"), QStringLiteral("Tokyo"));
    QCOMPARE(frameTitle(window, "Frame7"), QStringLiteral("New York"));
    // London at local 02:00 on the 2nd, eight hours east of UTC: 18:00 on the 1st.
    QCOMPARE(labelText(window, "Label5"), QStringLiteral("01/06/2026"));
    QCOMPARE(labelText(window, "Label6"), QStringLiteral("18:00:00"));
    QCOMPARE(labelText(window, "Label7"), QStringLiteral("Monday"));
    QCOMPARE(labelText(window, "Label15"), QStringLiteral("13:00:00"));
    auto *zones = window.findChild<QComboBox *>(QStringLiteral("ImageCombo1"));
    QCOMPARE(zones->count(), 63);
    QCOMPARE(zones->currentText(), QStringLiteral("Eniwetok, Kwajalein"));
    QCOMPARE(labelText(window, "Label2"), QStringLiteral("01/06/2026   06:00:00   Monday"));
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    QVERIFY(window.trayIcon()->icon()->isVisible());
    QCOMPARE(window.trayIcon()->icon()->toolTip(), QStringLiteral("Horavia 1.21"));

    window.Tick();
    QVERIFY2(!QFile::exists(SettingsPath()), "start-up and the tick must not create the file");
}

void TestForm1::closeAndMinimiseHideToTheTray_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("close button") << false;
    QTest::newRow("minimise button") << true;
}

void TestForm1::closeAndMinimiseHideToTheTray()
{
    QFETCH(bool, minimise);
    Platform platform = m_fakes->platform();
    Form1 window(platform);
    QSignalSpy exits(&window, &Form1::exitRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (minimise)
        window.setWindowState(Qt::WindowMinimized);
    else
        QVERIFY(!window.close());

    QTRY_VERIFY(!window.isVisible());
    QVERIFY(window.trayIcon()->icon()->isVisible());
    QCOMPARE(exits.count(), 0);

    window.Restore();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

void TestForm1::withoutTrayTheWindowIconifies()
{
    m_fakes->trayHost.isAvailable = false;
    Platform platform = m_fakes->platform();
    Form1 window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!window.close());

    QVERIFY(window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestForm1::trayActivationRestores_data()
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

void TestForm1::trayActivationRestores()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(bool, activationOnlyHost);
    QFETCH(bool, restores);
    m_fakes->trayHost.activationOnly = activationOnlyHost;
    Platform platform = m_fakes->platform();
    Form1 window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.close();
    QTRY_VERIFY(!window.isVisible());

    emit window.trayIcon()->icon()->activated(reason);

    QCOMPARE(window.isVisible(), restores);
}

void TestForm1::exitClosesWindowsNewestFirst()
{
    Platform platform = m_fakes->platform();
    Form1 window(platform);
    QSignalSpy exits(&window, &Form1::exitRequested);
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

void TestForm1::menuCaptions()
{
    Platform platform = m_fakes->platform();
    Form1 window(platform);
    QStringList menus;
    for (const QAction *action : window.menuBar()->actions())
        menus << action->text() + u'>' << captions(action->menu()) << QStringLiteral("<");

    const QStringList expected{
        "&File>",
        "Exit  ",
        "<",
        "&Adjust>",
        "Adjust Date/Time...",
        "Adjust From Internet",
        "<",
        "&Tools>",
        "Alarm Timer>",
        "New Alarm...",
        "-",
        "<",
        "Calendar...",
        "Set User Clock...",
        "<",
        "&Help>",
        "Contents",
        "-",
        "Horavia Home Page",
        "About Horavia...",
        "<",
    };
    QCOMPARE(menus, expected);

    const auto *contents = window.findChild<QAction *>(QStringLiteral("actionContents"));
    QCOMPARE(contents->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestForm1::trayMenuCaptions()
{
    Platform platform = m_fakes->platform();
    Form1 window(platform);
    const QMenu *menu = window.trayIcon()->menu();

    QCOMPARE(menu->objectName(), QStringLiteral("TrayIconMenu"));
    const QStringList expected{
        "Restore",
        "-",
        "Adjust Date/Time...",
        "Adjust From Internet",
        "-",
        "Alarm Timer",
        "Calendar...",
        "Set User Clock...",
        "-",
        "Help>",
        "Contents",
        "-",
        "Horavia Home Page",
        "About Horavia...",
        "<",
        "-",
        "Exit",
    };
    QCOMPARE(captions(menu), expected);
    for (const QAction *action : menu->actions())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
}

void TestForm1::singleInstance()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    QSignalSpy shows(&first, &SingleInstance::showRequested);

    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QVERIFY(shows.wait(5000));

    // A copy that ended leaves a lock and socket behind; the next start takes them over.
    SingleInstance third(folder.path() + QStringLiteral("/other"));
    QVERIFY(third.claim());
}

QTEST_MAIN(TestForm1)
#include "tst_Form1.moc"
