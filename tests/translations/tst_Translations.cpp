// SPDX-License-Identifier: GPL-3.0-or-later
// Which translations load for a locale, and that the loaded ones reach windows and menus.
#include "FakePlatform.h"
#include "alarm/MissedAlarmsDialog.h"
#include "alarm/NextAlarm.h"
#include "app/Translations.h"
#include "app/TrayIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Cleanup runs after each test function, so every test starts with untranslated texts. The
    // translator count checked in loadsForLocale depends on this.
    void cleanup();
    void loadsForLocale_data();
    void loadsForLocale();
    void missingFilesLoadNothing();
    void germanReachesMenusAndWindows();
    void englishLeavesTextsAsTheyAre();

private:
    // The folder with the program's .qm files comes from HORAVIA_TEST_TRANSLATIONS.
    static QString programFolder() { return QStringLiteral(HORAVIA_TEST_TRANSLATIONS); }
    static QStringList fileNames(const QStringList &paths);
    static QStringList trayCaptions(const QMenu *menu);
};

void TestTranslations::cleanup()
{
    // A translator leaves the application when it is deleted.
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

// Paths are reduced to bare file names so the comparisons do not depend on where the folders lie.
QStringList TestTranslations::fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// The menu is walked depth first. Each non-separator caption comes first, then its submenu's
// captions right after it, so the list keeps the order the menu shows.
QStringList TestTranslations::trayCaptions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            captions << action->text();
        if (action->menu())
            captions << trayCaptions(action->menu());
    }
    return captions;
}

// The rows show that a regional locale falls back to its language's file (de_AT loads de), that
// Chinese keeps its region (zh_TW does not get zh_CN), and that English and C load nothing. pt_BR
// loads nothing because the program has no file for it, even though a Qt file alone would exist.
void TestTranslations::loadsForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("loaded");

    // The expected order is the program's file first, then Qt's, and QCOMPARE checks that order.
    const auto both = [](const QString &program, const QString &qt) {
        return QStringList{QStringLiteral("horavia_%1.qm").arg(program),
                           QStringLiteral("qtbase_%1.qm").arg(qt)};
    };
    QTest::newRow("German") << "de_DE" << both("de", "de");
    QTest::newRow("German of Austria: the language's file") << "de_AT" << both("de", "de");
    QTest::newRow("French of Canada") << "fr_CA" << both("fr", "fr");
    QTest::newRow("Spanish of Mexico") << "es_MX" << both("es", "es");
    QTest::newRow("Simplified Chinese") << "zh_CN" << both("zh_CN", "zh_CN");
    QTest::newRow("Japanese") << "ja_JP" << both("ja", "ja");
    QTest::newRow("British English: none") << "en_GB" << QStringList();
    QTest::newRow("American English: none") << "en_US" << QStringList();
    QTest::newRow("C: none") << "C" << QStringList();
    QTest::newRow("Traditional Chinese is not Simplified") << "zh_TW" << QStringList();
    QTest::newRow("untranslated language: Qt's alone would mix languages")
        << "pt_BR" << QStringList();
}

void TestTranslations::loadsForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, loaded);

    QCOMPARE(fileNames(installTranslations(*qApp, QLocale(locale), programFolder())), loaded);
    // Each returned file must match exactly one translator installed on the application.
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), loaded.size());
}

void TestTranslations::missingFilesLoadNothing()
{
    const QTemporaryDir empty;
    // With an empty program folder nothing is installed, and the tray's exit text stays in its
    // source form.
    QVERIFY(installTranslations(*qApp, QLocale(QStringLiteral("de_DE")), empty.path()).isEmpty());
    QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
    QCOMPARE(QCoreApplication::translate("TrayIcon", "E&xit"), QStringLiteral("E&xit"));

    // Without Qt's file the program's own still loads.
    QCOMPARE(fileNames(installTranslations(*qApp, QLocale(QStringLiteral("de_DE")), programFolder(),
                                           empty.path())),
             QStringList{QStringLiteral("horavia_de.qm")});
}

void TestTranslations::germanReachesMenusAndWindows()
{
    // A non-empty list is required before any German text is checked.
    QVERIFY(
        !installTranslations(*qApp, QLocale(QStringLiteral("de_DE")), programFolder()).isEmpty());

    FakePlatform fakes;
    const TrayIcon tray(fakes.trayHost);
    const QStringList captions = trayCaptions(tray.menu());
    // The first and last captions pin the menu's ends. "&Hilfe" may sit anywhere, so on failure
    // the message prints every caption joined by '|'.
    QCOMPARE(captions.first(), QStringLiteral("&Wiederherstellen"));
    QVERIFY2(captions.contains(QStringLiteral("&Hilfe")), qPrintable(captions.join(u'|')));
    QCOMPARE(captions.last(), QStringLiteral("&Beenden"));

    // Texts of a form, set when it is built.
    const MissedAlarmsDialog missed;
    QCOMPARE(missed.windowTitle(), QStringLiteral("Verpasste Alarme"));

    // The weekday comes from the locale, the words around it from the translation.
    const QLocale german(QStringLiteral("de_DE"));
    const UpcomingAlarm alarm{QDateTime(QDate(2024, 3, 5), QTime(7, 0), Qt::UTC),
                              QStringLiteral("Aufstehen")};
    QCOMPARE(nextAlarmLine(alarm, german), QStringLiteral("Nächster Alarm: Di. 07:00, Aufstehen"));

    // Numbers take their plural forms; Qt's own texts speak German too.
    QCOMPARE(QCoreApplication::translate("ShutdownCountdown",
                                         "The computer will shut down in %n seconds.", nullptr, 5),
             QStringLiteral("Der Computer wird in 5 Sekunden heruntergefahren."));
    // The QPlatformTheme context comes from Qt's own qtbase file, not the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void TestTranslations::englishLeavesTextsAsTheyAre()
{
    // For en_GB the list must be empty, so the checks below see the source texts unchanged.
    QVERIFY(
        installTranslations(*qApp, QLocale(QStringLiteral("en_GB")), programFolder()).isEmpty());

    FakePlatform fakes;
    const TrayIcon tray(fakes.trayHost);
    const QStringList captions = trayCaptions(tray.menu());
    QCOMPARE(captions.first(), QStringLiteral("&Restore"));
    QCOMPARE(captions.last(), QStringLiteral("E&xit"));
    QCOMPARE(QCoreApplication::translate("ShutdownCountdown",
                                         "The computer will shut down in %n seconds.", nullptr, 5),
             QStringLiteral("The computer will shut down in 5 seconds."));
}

QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
