// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DetachedProcessLauncher.h"

#include "platform/CommandLine.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDetachedProcessLauncher : public QObject
{
    Q_OBJECT

private slots:
    void wordsAreSplitAsByAShell();
    void noShellRunsBetween();
    void refused_data();
    void refused();
    void quotedWordSplitsBack_data();
    void quotedWordSplitsBack();
};

void TestDetachedProcessLauncher::wordsAreSplitAsByAShell()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("words.txt"));
    DetachedProcessLauncher launcher;
    // sh here is only the started program: it writes its arguments one per line.
    const QString command = QStringLiteral("sh -c 'printf \"%s\\n\" \"$@\" > \"$0\"' '%1' "
                                           "'two words' \"it's\" plain\\ blank \"\"")
                                .arg(out);
    QString whyNot;
    QVERIFY(launcher.startDetached(command, whyNot));
    QTRY_COMPARE(readWholeFile(out), QByteArray("two words\nit's\nplain blank\n\n"));
}

void TestDetachedProcessLauncher::noShellRunsBetween()
{
    QTemporaryDir dir;
    DetachedProcessLauncher launcher;
    // With a shell between, ";" would end the command and $HOME would expand.
    QString whyNot;
    QVERIFY(launcher.startDetached(QStringLiteral("touch '%1/semi;colon' %1/$HOME").arg(dir.path()),
                                   whyNot));
    QTRY_VERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("semi;colon"))));
    QTRY_VERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("$HOME"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

void TestDetachedProcessLauncher::refused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reasonHolds"); // a part of the reason given
    const QString notRunnable = QDir::temp().filePath(QStringLiteral("horavia-not-runnable"));
    QFile file(notRunnable);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTest::newRow("no such program") << "/no/such/program --flag"
                                     << "/no/such/program";
    QTest::newRow("no such program on PATH") << "horavia-no-such-program"
                                             << "horavia-no-such-program";
    QTest::newRow("not executable") << notRunnable << "permission";
    QTest::newRow("a folder") << "/tmp"
                              << "folder";
    QTest::newRow("empty") << ""
                           << "empty";
    QTest::newRow("blanks") << "   "
                            << "empty";
    QTest::newRow("open quote") << "sh -c 'never closed"
                                << "quote";
    QTest::newRow("empty program name") << "'' arg"
                                        << "no program";
}

void TestDetachedProcessLauncher::refused()
{
    QFETCH(QString, command);
    QFETCH(QString, reasonHolds);
    DetachedProcessLauncher launcher;
    QString whyNot;
    QVERIFY(!launcher.startDetached(command, whyNot));
    QVERIFY2(whyNot.contains(reasonHolds), qPrintable(whyNot));
}

void TestDetachedProcessLauncher::quotedWordSplitsBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("plain") << "/usr/bin/true" << false;
    QTest::newRow("blanks") << "/home/u/My Programs/wake up" << true;
    QTest::newRow("single quote") << "/home/u/it's/run" << true;
    QTest::newRow("double quote") << "/home/u/\"big\" one" << true;
    QTest::newRow("backslash") << "/home/u/back\\slash\\" << true;
    QTest::newRow("dollar and semicolon") << "/home/u/$HOME;x" << true;
    QTest::newRow("all of them") << "/a b/'c' \"d\"\\e" << true;
}

void TestDetachedProcessLauncher::quotedWordSplitsBack()
{
    QFETCH(QString, path);
    QFETCH(bool, quoted);
    const QString word = quoteCommandLineWord(path);
    QCOMPARE(word != path, quoted);
    QCOMPARE(splitCommandLine(word), QStringList{path});
    // Followed by arguments, the path is still the first word.
    QCOMPARE(splitCommandLine(word + QStringLiteral(" --flag")),
             (QStringList{path, QStringLiteral("--flag")}));
}

QTEST_GUILESS_MAIN(TestDetachedProcessLauncher)
#include "tst_DetachedProcessLauncher.moc"
