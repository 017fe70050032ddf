// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "TestFiles.h"
#include "alarm/AlarmCenter.h"
#include "alarm/LastCheckFile.h"
#include "app/MainWindow.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The settings file under stress from a second process: a writer killed at random moments
// leaves the old file or the new one, whole; and a reader, the main window's tick among them,
// never sees half a file while another process rewrites it.
//
// Writers are forked children that write the settings file until they are killed. The test
// process's only other thread is QtTest's watchdog, which holds no lock they use.
class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedWritesLeaveAWholeFile();
    void readsNeverSeeHalfAFile();
};

namespace {

QByteArray commentBlock(char fill, int lines)
{
    return ("; " + QByteArray(98, fill) + '\n').repeated(lines);
}

// Forks a child that runs write until it is killed.
pid_t startWriter(const std::function<void()> &write)
{
    const pid_t pid = fork();
    if (pid == 0) {
        for (;;)
            write();
    }
    return pid;
}

void stopWriter(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

void sleepMicroseconds(qint64 us)
{
    const timespec span{time_t(us / 1000000), long(us % 1000000) * 1000};
    nanosleep(&span, nullptr);
}

// Files in folder other than the settings file: temporary files of writes cut short, where
// the file system gives them a name before they are whole.
int removeLeftovers(const QString &folder)
{
    int count = 0;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name != QLatin1String("Horavia.ini")) {
            QFile::remove(folder + u'/' + name);
            ++count;
        }
    }
    return count;
}

} // namespace

// A child rewrites a 240 KiB file in a loop, each write setting two entries one counter
// further, and is killed with SIGKILL after a random time of up to a few writes; 150 times.
// Each time the file is the old or the new one, whole, both entries agree, and the counter
// never goes back. The child tells through a pipe when each write begins and ends: some kills
// must land inside a write, or the test proved nothing.
void TestCrashSafety::killedWritesLeaveAWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    const QByteArray head = "[Notes]\n" + commentBlock('c', 1200);
    const QByteArray tail = "[Tail]\n" + commentBlock('t', 1200) + "[End]\nMarker=end\n";
    const QRegularExpression middle(
        QStringLiteral("^\\[Stress\\]\nCounter=(\\d+)\nCopy=(\\d+)\n$"));
    writeWholeFile(path, head + "[Stress]\nCounter=0\nCopy=0\n" + tail);
    SettingsFile settings(path);
    const auto writeCounter = [&settings](qint64 counter) {
        const QString value = QString::number(counter);
        return settings.write(QStringLiteral("Stress"), {{QStringLiteral("Counter"), value},
                                                         {QStringLiteral("Copy"), value}});
    };

    QElapsedTimer writeTime;
    writeTime.start();
    for (int i = 5; i >= 0; --i)
        QVERIFY(writeCounter(i));
    const qint64 writeUs = qMax<qint64>(writeTime.nsecsElapsed() / 6000, 50);

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qint64 counter = 0;
    int advanced = 0;
    int cutShort = 0;
    int leftovers = 0;
    for (int round = 0; round < 150; ++round) {
        const qint64 from = counter;
        int phases[2];
        QVERIFY(pipe2(phases, O_NONBLOCK) == 0);
        const pid_t writer = startWriter([&writeCounter, next = from, out = phases[1]]() mutable {
            [[maybe_unused]] const ssize_t begun = write(out, "(", 1);
            writeCounter(++next);
            [[maybe_unused]] const ssize_t ended = write(out, ")", 1);
        });
        QVERIFY(writer > 0);
        sleepMicroseconds(qint64(random.bounded(quint32(4 * writeUs))));
        stopWriter(writer);
        close(phases[1]);
        char told[4096];
        const ssize_t toldSize = read(phases[0], told, sizeof told);
        close(phases[0]);
        cutShort += toldSize > 0 && told[toldSize - 1] == '(' ? 1 : 0;

        const QByteArray text = readWholeFile(path);
        const QString where = QStringLiteral("round %1, seed %2").arg(round).arg(seed);
        QVERIFY2(
            text.startsWith(head) && text.endsWith(tail) && text.size() > head.size() + tail.size(),
            qPrintable(where + QStringLiteral(": file of %1 bytes is not whole").arg(text.size())));
        const auto match = middle.match(
            QString::fromUtf8(text.sliced(head.size(), text.size() - head.size() - tail.size())));
        QVERIFY2(match.hasMatch(), qPrintable(where));
        QVERIFY2(match.captured(1) == match.captured(2),
                 qPrintable(where + QStringLiteral(": one entry of a write without the other")));
        counter = match.captured(1).toLongLong();
        QVERIFY2(counter >= from, qPrintable(where + QStringLiteral(": the counter went back")));
        advanced += counter > from ? 1 : 0;
        leftovers += removeLeftovers(dir.path());
    }
    qInfo("150 kills: %d after one or more whole writes, %d inside a write, %d temporary files "
          "left (seed %u)",
          advanced, cutShort, leftovers, seed);
    QVERIFY2(advanced > 0, "no write ever finished before the kill");
    QVERIFY2(cutShort > 0, "no kill landed inside a write");
}

// The main window ticks while a child rewrites its settings file as fast as it can: the
// first clock changes city on every write and a counter goes up. The clocks and the alarms
// stand after 150 KiB of notes, so half a file would lose them: the panels would fall back
// to their built-in cities.
void TestCrashSafety::readsNeverSeeHalfAFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Horavia.ini"));
    QByteArray alarms;
    for (int slot = 1; slot <= 3; ++slot) {
        alarms += "[Alarm" + QByteArray::number(slot) +
                  "]\nATime=2026-01-01 07:00:00\nADays=000000000\nAMessage=0\nAWavFile=0\n"
                  "AExeFile=0\nACloseInfo=0\n";
    }
    writeWholeFile(path, "[Notes]\n" + commentBlock('n', 1500) + alarms +
                             "[Stress]\nCounter=0\n"
                             "[User Clock]\nClock1=+01:00Paris\nClock2=+09:00Tokyo\n"
                             "Clock3=-03:00Rio\nClock4=+05:30Delhi\n");

    FakePlatform fakes;
    Platform platform = fakes.platform();
    fakes.clock.setLocal(2026, 3, 2, 12, 0, 5);
    SettingsFile settings(path);
    LastCheckFile lastCheck(folder.filePath(QStringLiteral("last-check")));
    MainWindow window(platform, settings, lastCheck);
    window.show(); // the clocks are kept up to date while the window is on the screen
    const auto title = [&](const char *frame) {
        return window.findChild<QGroupBox *>(QString::fromLatin1(frame))->title();
    };

    const pid_t writer = startWriter([writerFile = SettingsFile(path),
                                      written = qint64(0)]() mutable {
        ++written;
        writerFile.write(QStringLiteral("User Clock"),
                         {{QStringLiteral("Clock1"), written % 2 ? QStringLiteral("+02:00Cairo")
                                                                 : QStringLiteral("+01:00Paris")}});
        writerFile.write(QStringLiteral("Stress"),
                         {{QStringLiteral("Counter"), QString::number(written)}});
    });
    QVERIFY(writer > 0);
    auto stop = qScopeGuard([&] { stopWriter(writer); });

    const QStringList firstCities{QStringLiteral("Paris"), QStringLiteral("Cairo")};
    qint64 firstCounter = -1;
    qint64 counter = 0;
    int ticks = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 1500 || counter - qMax<qint64>(firstCounter, 0) < 20) {
        QVERIFY2(elapsed.elapsed() < 20000, "the writer made no progress");
        fakes.clock.advance(1);
        window.tick();
        ++ticks;
        QVERIFY2(firstCities.contains(title("worldClockPanel1")),
                 qPrintable(title("worldClockPanel1")));
        QCOMPARE(title("worldClockPanel2"), QStringLiteral("Tokyo"));
        QCOMPARE(title("worldClockPanel3"), QStringLiteral("Rio"));
        QCOMPARE(title("worldClockPanel4"), QStringLiteral("Delhi"));

        const std::optional<QString> read =
            settings.read().value(QStringLiteral("Stress"), QStringLiteral("Counter"));
        bool number = false;
        const qint64 now = read.value_or(QString()).toLongLong(&number);
        QVERIFY2(number, qPrintable(read.value_or(QStringLiteral("(missing)"))));
        QVERIFY2(now >= counter, "a read saw an older file than the read before it");
        counter = now;
        if (firstCounter < 0)
            firstCounter = counter;
    }
    qInfo("%d ticks while the writer wrote %lld times", ticks, counter - firstCounter);
}

QTEST_MAIN(TestCrashSafety)
#include "tst_CrashSafety.moc"
