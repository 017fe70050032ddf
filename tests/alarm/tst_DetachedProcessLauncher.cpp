// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DetachedProcessLauncher.h"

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
    QVERIFY(launcher.startDetached(command));
    QTRY_COMPARE(readWholeFile(out), QByteArray("two words\nit's\nplain blank\n\n"));
}

void TestDetachedProcessLauncher::noShellRunsBetween()
{
    QTemporaryDir dir;
    DetachedProcessLauncher launcher;
    // With a shell between, ";" would end the command and $HOME would expand.
    QVERIFY(
        launcher.startDetached(QStringLiteral("touch '%1/semi;colon' %1/$HOME").arg(dir.path())));
    QTRY_VERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("semi;colon"))));
    QTRY_VERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("$HOME"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

void TestDetachedProcessLauncher::refused_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("no such program") << "/no/such/program --flag";
    QTest::newRow("no such program on PATH") << "horavia-no-such-program";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("open quote") << "sh -c 'never closed";
    QTest::newRow("empty program name") << "'' arg";
}

void TestDetachedProcessLauncher::refused()
{
    QFETCH(QString, command);
    DetachedProcessLauncher launcher;
    QVERIFY(!launcher.startDetached(command));
}

QTEST_GUILESS_MAIN(TestDetachedProcessLauncher)
#include "tst_DetachedProcessLauncher.moc"
