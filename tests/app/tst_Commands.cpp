// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "TestFiles.h"
#include "alarm/LastCheckFile.h"
#include "app/MainWindow.h"
#include "app/ProductInfo.h"
#include "app/TrayIcon.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

// Every menu, tray-menu, toolbar and double-click entry against the command it runs.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entries_data();
    void entries();
    void doubleClicks_data();
    void doubleClicks();
    void windowsAreNeverDoubled_data();
    void windowsAreNeverDoubled();
    void statusTipsLeaveTheTimeStatus();

private:
    QAction *entry(const QString &place, const QString &caption) const;
    QWidgetList openWindows(const QString &title) const;

    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<Platform> m_platform;
    QTemporaryDir m_dir;
    SettingsFile m_settings{m_dir.filePath(QStringLiteral("Horavia.ini"))};
    LastCheckFile m_lastCheck{m_dir.filePath(QStringLiteral("last-check"))};
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// What a command leaves behind, as the test can see it.
QString observed(const FakePlatform &fakes, const QString &windowTitle)
{
    if (fakes.dateTimePanel.opens > 0)
        return QStringLiteral("date-and-time settings");
    if (fakes.autostart.enabled)
        return QStringLiteral("starts at login");
    if (!fakes.shell.opened.isEmpty())
        return QStringLiteral("open ") + fakes.shell.opened.constLast().toString();
    return windowTitle.isEmpty() ? QStringLiteral("nothing")
                                 : QStringLiteral("window ") + windowTitle;
}

QAction *findIn(const QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions()) {
        // The caption as it shows, without the mark of its mnemonic.
        if (QString(action->text()).remove(u'&') == caption)
            return action;
        if (action->menu()) {
            if (QAction *found = findIn(action->menu(), caption))
                return found;
        }
    }
    return nullptr;
}

} // namespace

void TestCommands::init()
{
    // A request for the time must never leave the machine: name a closed local port.
    writeWholeFile(m_settings.path(), "[Internet Time]\nServer=127.0.0.1:1\n");
    m_fakes = std::make_unique<FakePlatform>();
    m_platform = std::make_unique<Platform>(m_fakes->platform());
    QFile::remove(m_lastCheck.path());
    m_window = std::make_unique<MainWindow>(*m_platform, m_settings, m_lastCheck);
}

void TestCommands::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_window.get() && window->isVisible())
            window->close();
    }
    m_window.reset();
}

QAction *TestCommands::entry(const QString &place, const QString &caption) const
{
    if (place == QLatin1String("tray"))
        return findIn(m_window->trayIcon()->menu(), caption);
    if (place == QLatin1String("toolbar")) {
        for (QAction *action :
             m_window->findChild<QToolBar *>(QStringLiteral("toolBar"))->actions()) {
            if (action->text() == caption)
                return action;
        }
        return nullptr;
    }
    for (const QMenu *menu : m_window->findChildren<QMenu *>()) {
        if (QAction *found = findIn(menu, caption))
            return found;
    }
    return nullptr;
}

QWidgetList TestCommands::openWindows(const QString &title) const
{
    QWidgetList found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            found << window;
    }
    return found;
}

void TestCommands::entries_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("window"); // title of the window it opens, if any
    QTest::addColumn<QString>("effect");

    const QString help =
        QStringLiteral("open file://") + QFileInfo(QStringLiteral("Help/Help.html")).fileName();
    const QString setClock = QStringLiteral(" Set User Clock ( Select City From list )");
    const QString home = QStringLiteral("open ") + productWebAddress();
    const QString calendar = QStringLiteral(" Calendar");
    const QString about = QStringLiteral(" About Horavia");
    for (const QString &place : {QStringLiteral("menu"), QStringLiteral("tray")}) {
        const QByteArray p = place.toLatin1();
        QTest::newRow(p + " Calendar")
            << place << "Calendar..." << calendar << "window " + calendar;
        QTest::newRow(p + " About") << place << "About Horavia..." << about << "window " + about;
        const QString alarm = place == QLatin1String("menu") ? QStringLiteral("New Alarm...")
                                                             : QStringLiteral("Alarm Timer");
        QTest::newRow(p + " new alarm") << place << alarm << "New Alarm"
                                        << "window New Alarm";
        QTest::newRow(p + " Adjust Date/Time") << place << "Adjust Date/Time..."
                                               << ""
                                               << "date-and-time settings";
        QTest::newRow(p + " Set User Clock")
            << place << "Set User Clock..." << setClock << "window " + setClock;
        QTest::newRow(p + " Adjust From Internet") << place << "Adjust From Internet"
                                                   << ""
                                                   << "status Asking 127.0.0.1 for the time...";
        QTest::newRow(p + " Contents") << place << "Contents"
                                       << ""
                                       << "help";
        QTest::newRow(p + " Home Page") << place << "Horavia Home Page"
                                        << "" << home;
        QTest::newRow(p + " Start at Login") << place << "Start at Login"
                                             << ""
                                             << "starts at login";
    }
    QTest::newRow("toolbar Adjust") << "toolbar"
                                    << "Adjust"
                                    << ""
                                    << "date-and-time settings";
    QTest::newRow("toolbar Calendar") << "toolbar"
                                      << "Calendar" << calendar << "window " + calendar;
    QTest::newRow("toolbar Timer") << "toolbar"
                                   << "Timer"
                                   << "New Alarm"
                                   << "window New Alarm";
    QTest::newRow("toolbar City") << "toolbar"
                                  << "City" << setClock << "window " + setClock;
}

void TestCommands::entries()
{
    QFETCH(QString, place);
    QFETCH(QString, caption);
    QFETCH(QString, window);
    QFETCH(QString, effect);
    QAction *action = entry(place, caption);
    QVERIFY2(action, qPrintable(caption));

    // A toolbar button triggers its action, as a menu entry does.
    action->trigger();

    QString seen = observed(*m_fakes, openWindows(window).isEmpty() ? QString() : window);
    const auto *status = m_window->findChild<QLabel *>(QStringLiteral("timeSyncStatusLabel"));
    if (seen == QLatin1String("nothing") && !status->text().isEmpty())
        seen = QStringLiteral("status ") + status->text();
    if (effect == QLatin1String("help")) {
        QVERIFY2(seen.startsWith(QLatin1String("open file://")), qPrintable(seen));
        QVERIFY2(seen.endsWith(QLatin1String("/Help/Help.html")), qPrintable(seen));
    } else {
        QCOMPARE(seen, effect);
    }
}

void TestCommands::doubleClicks_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("effect");

    const QString setClock = QStringLiteral("window  Set User Clock ( Select City From list )");
    QTest::newRow("local frame") << "localTimeGroup"
                                 << "date-and-time settings";
    QTest::newRow("local line") << "localTimeLabel"
                                << "date-and-time settings";
    QTest::newRow("panel 1 frame") << "worldClockPanel1" << setClock;
    QTest::newRow("panel 4 frame") << "worldClockPanel4" << setClock;
    QTest::newRow("panel 1 date") << "worldClockDate1"
                                  << "nothing";
    QTest::newRow("panel 2 time") << "worldClockTime2"
                                  << "nothing";
    QTest::newRow("panel 4 weekday") << "worldClockWeekday4"
                                     << "nothing";
    QTest::newRow("zone line") << "zoneTimeLabel"
                               << "nothing";
}

void TestCommands::doubleClicks()
{
    QFETCH(QString, target);
    QFETCH(QString, effect);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *widget = m_window->findChild<QWidget *>(target);
    QVERIFY(widget);

    // A point on the frame's caption strip, or the middle of a label.
    const QPoint at = qobject_cast<QGroupBox *>(widget) ? QPoint(widget->width() / 2, 3)
                                                        : widget->rect().center();
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);

    const QString setClock = QStringLiteral(" Set User Clock ( Select City From list )");
    QCOMPARE(observed(*m_fakes, openWindows(setClock).isEmpty() ? QString() : setClock), effect);
}

void TestCommands::windowsAreNeverDoubled_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");

    QTest::newRow("Set User Clock") << "Set User Clock..."
                                    << " Set User Clock ( Select City From list )";
    QTest::newRow("Calendar") << "Calendar..."
                              << " Calendar";
    QTest::newRow("About") << "About Horavia..."
                           << " About Horavia";
    QTest::newRow("alarm editor") << "New Alarm..."
                                  << "New Alarm";
}

void TestCommands::windowsAreNeverDoubled()
{
    QFETCH(QString, caption);
    QFETCH(QString, title);

    // The tray menu names the new-alarm command differently.
    const QString trayCaption =
        caption == QLatin1String("New Alarm...") ? QStringLiteral("Alarm Timer") : caption;
    entry(QStringLiteral("menu"), caption)->trigger();
    entry(QStringLiteral("tray"), trayCaption)->trigger();
    entry(QStringLiteral("menu"), caption)->trigger();

    QCOMPARE(openWindows(title).size(), 1);

    // Closed, the window is gone; the next opening makes a new one.
    QPointer<QWidget> first = openWindows(title).constFirst();
    first->close();
    QTRY_VERIFY(!first);
    entry(QStringLiteral("tray"), trayCaption)->trigger();
    QCOMPARE(openWindows(title).size(), 1);
}

void TestCommands::statusTipsLeaveTheTimeStatus()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const auto *status = m_window->findChild<QLabel *>(QStringLiteral("timeSyncStatusLabel"));
    entry(QStringLiteral("menu"), QStringLiteral("Adjust From Internet"))->trigger();
    const QString refused = QStringLiteral("The time server 127.0.0.1 refused the connection");
    QTRY_COMPARE(status->text(), refused);
    QCOMPARE(status->toolTip(), refused);

    // Pointing at a menu entry shows its tip over the status; leaving it brings the status back.
    QStatusTipEvent tip(QStringLiteral("Opens the calendar"));
    QApplication::sendEvent(m_window.get(), &tip);
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Opens the calendar"));
    QStatusTipEvent tipGone{QString()};
    QApplication::sendEvent(m_window.get(), &tipGone);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), refused);
}

QTEST_MAIN(TestCommands)
#include "tst_Commands.moc"
