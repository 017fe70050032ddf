// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutostartEntry.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The XDG autostart entry behind Start at Login.
class TestAutostartEntry : public QObject
{
    Q_OBJECT

private slots:
    void defaultPath_data();
    void defaultPath();
    void writtenAndRemoved();
    void enabledUnlessHidden_data();
    void enabledUnlessHidden();
    void execLine_data();
    void execLine();
    void unwritableFolderFails();
    void entryForTheValidator();
};

void TestAutostartEntry::defaultPath_data()
{
    QTest::addColumn<QByteArray>("configHome"); // "-" for unset
    QTest::addColumn<QString>("expected");

    // This is the fallback folder, used whenever XDG_CONFIG_HOME cannot be used.
    const QString home = QDir::homePath() + QStringLiteral("/.config/autostart/");
    QTest::newRow("set") << QByteArray("/tmp/cfg") << "/tmp/cfg/autostart/";
    // Unset, empty and relative values all fall back to the home folder's .config, since the XDG
    // base directory rules accept only absolute paths.
    QTest::newRow("unset") << QByteArray("-") << home;
    QTest::newRow("empty") << QByteArray("") << home;
    QTest::newRow("relative") << QByteArray("cfg") << home;
}

void TestAutostartEntry::defaultPath()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    // The current value is saved so the environment can be put back for the other rows and tests.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    if (configHome == "-")
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);

    const QString path = XdgAutostartEntry::defaultPath();
    // The variable is restored before the comparison, because a failed QCOMPARE returns from the
    // function and would skip anything after it.
    qputenv("XDG_CONFIG_HOME", saved);

    // The file name is appended to the expected autostart folder.
    QCOMPARE(path, expected + QStringLiteral("org.example.Horavia.desktop"));
}

void TestAutostartEntry::writtenAndRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The autostart folder does not exist yet.
    const QString path =
        dir.filePath(QStringLiteral("config/autostart/org.example.Horavia.desktop"));
    // The first argument is where the entry file lives, and the second is the program that the
    // Exec line will start.
    XdgAutostartEntry entry(path, QStringLiteral("/usr/bin/horavia"));
    // When no file is at the path, the entry reads as disabled.
    QVERIFY(!entry.isEnabled());

    // Enabling must create the missing config/autostart folders itself; on failure, QVERIFY2
    // prints errorString.
    QVERIFY2(entry.setEnabled(true), qPrintable(entry.errorString()));
    QVERIFY(entry.isEnabled());
    const QByteArray text = readWholeFile(path);
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    QVERIFY(text.contains("\nType=Application\n"));
    // The program is started with --tray.
    QVERIFY(text.contains("\nExec=/usr/bin/horavia --tray\n"));
    // Nothing but the entry is left in the folder (no temporary file).
    QCOMPARE(QDir(dir.filePath(QStringLiteral("config/autostart"))).entryList(QDir::Files),
             QStringList{QStringLiteral("org.example.Horavia.desktop")});

    // Enabling again replaces a hidden entry.
    writeWholeFile(path, "[Desktop Entry]\nHidden=true\n");
    // The file exists but says Hidden=true, which reads as disabled.
    QVERIFY(!entry.isEnabled());
    // Enabling writes the entry again over the hidden one.
    QVERIFY(entry.setEnabled(true));
    QVERIFY(entry.isEnabled());

    // Disabling deletes the file instead of marking it hidden.
    QVERIFY(entry.setEnabled(false));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!entry.isEnabled());
    // Already gone counts as done.
    QVERIFY(entry.setEnabled(false));
}

void TestAutostartEntry::enabledUnlessHidden_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("enabled");

    // entryText gives the exact text that setEnabled writes, so this row checks that a freshly
    // written entry reads as enabled.
    QTest::newRow("ours") << XdgAutostartEntry::entryText(QStringLiteral("/usr/bin/horavia"))
                          << true;
    QTest::newRow("Hidden=true") << QByteArray("[Desktop Entry]\nExec=horavia\nHidden=true\n")
                                 << false;
    // Blanks around the equals sign are allowed, so the key is still read as Hidden.
    QTest::newRow("Hidden = true, blanks")
        << QByteArray("[Desktop Entry]\nExec=horavia\nHidden = true\n") << false;
    QTest::newRow("Hidden=false") << QByteArray("[Desktop Entry]\nExec=horavia\nHidden=false\n")
                                  << true;
    // Only keys inside the [Desktop Entry] group count; a Hidden key in an action group is
    // ignored.
    QTest::newRow("Hidden=true of another group")
        << QByteArray("[Desktop Entry]\nExec=horavia\n[Desktop Action x]\nHidden=true\n") << true;
    // The key must match Hidden exactly, not merely begin with it.
    QTest::newRow("a key that only starts like it")
        << QByteArray("[Desktop Entry]\nHiddenFoo=true\n") << true;
}

void TestAutostartEntry::enabledUnlessHidden()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, enabled);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("org.example.Horavia.desktop"));
    writeWholeFile(path, text);

    // The program argument plays no part in reading the entry, only in writing it.
    QCOMPARE(XdgAutostartEntry(path, QStringLiteral("horavia")).isEnabled(), enabled);
}

void TestAutostartEntry::execLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");

    QTest::newRow("installed") << "/usr/bin/horavia" << QByteArray("/usr/bin/horavia --tray");
    // A path with a blank is wrapped in double quotes so the Exec line does not split it.
    QTest::newRow("blank in the path")
        << "/home/me/My Apps/horavia" << QByteArray("\"/home/me/My Apps/horavia\" --tray");
    // A percent sign is doubled, since the desktop entry format treats a single % as the start of
    // a field code.
    QTest::newRow("percent sign") << "/opt/50%/horavia" << QByteArray("/opt/50%%/horavia --tray");
    // Inside quotes $ is escaped with a backslash, which the string value doubles.
    QTest::newRow("dollar sign") << "/opt/a$b/horavia"
                                 << QByteArray("\"/opt/a\\\\$b/horavia\" --tray");
}

void TestAutostartEntry::execLine()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);

    const QByteArray text = XdgAutostartEntry::entryText(program);
    // Wrapping the expected line in newlines makes it match a whole Exec line, not a prefix or
    // suffix of one; the full text is printed if the check fails.
    QVERIFY2(text.contains("\nExec=" + exec + "\n"), text.constData());
}

void TestAutostartEntry::unwritableFolderFails()
{
    QTemporaryDir dir;
    // A file stands where the autostart folder should be.
    writeWholeFile(dir.filePath(QStringLiteral("autostart")), "not a folder");
    // The entry's folder would have to be made where a regular file already stands, so the folder
    // cannot be created.
    XdgAutostartEntry entry(dir.filePath(QStringLiteral("autostart/org.example.Horavia.desktop")),
                            QStringLiteral("/usr/bin/horavia"));

    // Enabling fails, leaves a reason in errorString, and leaves the entry disabled.
    QVERIFY(!entry.setEnabled(true));
    QVERIFY(!entry.errorString().isEmpty());
    QVERIFY(!entry.isEnabled());
}

void TestAutostartEntry::entryForTheValidator()
{
    // Left in this test's configuration folder for install_autostart_entry_valid to check,
    // with a path that needs quoting.
    XdgAutostartEntry entry(XdgAutostartEntry::defaultPath(),
                            QStringLiteral("/opt/Horavia 1.21/bin/horavia"));
    // Disabling first succeeds whether or not an earlier run left an entry, so enabling then
    // writes a new file at the default path.
    QVERIFY(entry.setEnabled(false));
    QVERIFY2(entry.setEnabled(true), qPrintable(entry.errorString()));
}

QTEST_MAIN(TestAutostartEntry)
#include "tst_AutostartEntry.moc"
