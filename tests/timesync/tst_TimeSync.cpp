// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeSync.h"

#include "DaytimeServer.h"
#include "FakePlatform.h"
#include "TestFiles.h"
#include "settings/SettingsFile.h"
#include "timesync/ClockStep.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace std::chrono_literals;
using Outcome = TimeSetResult::Outcome;
Q_DECLARE_METATYPE(Outcome)
using SyncOutcome = ClockSyncState::Outcome;
Q_DECLARE_METATYPE(SyncOutcome)

namespace {

// Long enough that a case ends by the answer, never by the time-out.
constexpr auto LongTimeout = 60s;
constexpr auto ShortTimeout = 100ms;

const QString Setting =
    QStringLiteral("Setting the clock; the system may ask for your password...");
const QString NoAnswer = QStringLiteral("No answer from the time server");
const QString NotUsable = QStringLiteral("The time server's answer was not usable");

QDateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// A clock setter that keeps its answer until the test gives it.
class HeldTimeSetter final : public TimeSetter
{
public:
    void readSyncState(std::function<void(const ClockSyncState &)> done) override
    {
        done({ClockSyncState::Outcome::Known, false, true, false, {}});
    }
    void shiftClock(qint64 microseconds, std::function<void(const TimeSetResult &)> done) override
    {
        shifts.push_back(microseconds);
        pending = std::move(done);
    }
    std::vector<qint64> shifts;
    std::function<void(const TimeSetResult &)> pending;
};

// One request's surroundings: a server giving answer, the machine's clock at 12:00:00 on
// 2026-01-01 UTC, the settings naming the server, and the TimeSync with a spy on its status.
struct Exchange
{
    Exchange(const QByteArray &answer, const SettingsFile &settings)
        : sync(fake.platform(), settings, &window, LongTimeout),
          status(&sync, &TimeSync::statusChanged)
    {
        server.answer = answer;
        fake.clock.setLocal(2026, 1, 1, 12, 0, 0);
        writeWholeFile(settings.path(),
                       "[Internet Time]\nServer=" + server.setting().toUtf8() + "\n");
    }

    DaytimeServer server;
    FakePlatform fake;
    QWidget window;
    TimeSync sync;
    QSignalSpy status;
};

QTcpSocket *serverSocket(QWidget &window)
{
    return window.findChild<QTcpSocket *>(QStringLiteral("timeServerSocket"));
}

QString lastStatus(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

} // namespace

class TestTimeSync : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answers_data();
    void answers();
    void splitAnswer();
    void timeOut_data();
    void timeOut();
    void refusedConnection();
    void flood();
    void answerWhileNothingPending();
    void secondRequestWhileUnderWay_data();
    void secondRequestWhileUnderWay();
    void secondRequestWhileSettingTheClock();
    void leftoverSocketClosed();
    void setterOutcome_data();
    void setterOutcome();
    void serverFromSettings();
    void invalidServerSetting();
    void automaticSync_data();
    void automaticSync();
    void largeStep_data();
    void largeStep();
    void secondRequestWhileAsked();
    void connectionFailures_data();
    void connectionFailures();

private:
    // Makes the settings file name the server, as "host:port".
    void nameServer(const QString &setting);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SettingsFile> m_settings;
};

void TestTimeSync::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_settings = std::make_unique<SettingsFile>(m_folder->filePath(QStringLiteral("Horavia.ini")));
}

void TestTimeSync::nameServer(const QString &setting)
{
    writeWholeFile(m_settings->path(), "[Internet Time]\nServer=" + setting.toUtf8() + "\n");
}

void TestTimeSync::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("closeAfterAnswer");
    QTest::addColumn<int>("utcOffset");   // the machine's zone, seconds east of UTC
    QTest::addColumn<QDateTime>("local"); // the machine's local clock
    QTest::addColumn<bool>("sets");
    QTest::addColumn<qint64>("stepMs");  // before the half round trip is added
    QTest::addColumn<QString>("status"); // when the clock is not set

    const int east8 = 8 * 3600;
    const int west5 = -5 * 3600;
    QTest::newRow("line, connection left open")
        << nistLine(at(2026, 1, 1, 10, 0, 5)) << false << east8 << at(2026, 1, 1, 18, 0, 0) << true
        << qint64(5000) << QString();
    QTest::newRow("line, then the server closes")
        << nistLine(at(2026, 1, 1, 18, 0, 5)) << true << east8 << at(2026, 1, 2, 2, 0, 0) << true
        << qint64(5000) << QString();
    QTest::newRow("line end missing, the server closes")
        << nistLine(at(2026, 1, 2, 2, 0, 5)).chopped(1) << true << west5 << at(2026, 1, 1, 21, 0, 0)
        << true << qint64(5000) << QString();
    QTest::newRow("clock behind, just before midnight")
        << nistLine(at(2026, 1, 2, 5, 0, 3)) << false << west5 << at(2026, 1, 1, 23, 59, 58) << true
        << qint64(5000) << QString();
    QTest::newRow("clock ahead, just after midnight")
        << nistLine(at(2026, 1, 2, 4, 59, 58)) << false << west5 << at(2026, 1, 2, 0, 0, 3) << true
        << qint64(-5000) << QString();
    QTest::newRow("clock minutes behind")
        << nistLine(at(2026, 1, 1, 12, 14, 30)) << false << 0 << at(2026, 1, 1, 12, 0, 0) << true
        << qint64(14 * 60 * 1000 + 30 * 1000) << QString();

    QTest::newRow("short line") << QByteArray("\n61041 26-01-01 12:0") << true << 0
                                << at(2026, 1, 1, 12, 0, 0) << false << qint64(0) << NotUsable;
    QTest::newRow("garbage") << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n") << true << 0
                             << at(2026, 1, 1, 12, 0, 0) << false << qint64(0) << NotUsable;
    QTest::newRow("server not healthy")
        << nistLine(at(2026, 1, 1, 12, 0, 5), 2) << false << 0 << at(2026, 1, 1, 12, 0, 0) << false
        << qint64(0) << NotUsable;
    QTest::newRow("closed without a word")
        << QByteArray() << true << 0 << at(2026, 1, 1, 12, 0, 0) << false << qint64(0) << NoAnswer;
}

void TestTimeSync::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfterAnswer);
    QFETCH(int, utcOffset);
    QFETCH(QDateTime, local);
    QFETCH(bool, sets);
    QFETCH(qint64, stepMs);
    QFETCH(QString, status);

    DaytimeServer server;
    server.answer = answer;
    server.closeAfterAnswer = closeAfterAnswer;
    FakePlatform fake;
    fake.clock.setUtcOffset(utcOffset);
    fake.clock.setLocal(local);
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);
    QTcpSocket *socket = serverSocket(window);
    QVERIFY(socket);
    QVERIFY(!sync.syncPending());

    QElapsedTimer exchange;
    exchange.start();
    sync.requestServerTime();
    QVERIFY(sync.syncPending());
    QCOMPARE(lastStatus(statusSpy), QStringLiteral("Asking 127.0.0.1 for the time..."));
    QTRY_COMPARE(statusSpy.count(), sets ? 3 : 2);
    const qint64 elapsedMs = exchange.elapsed();

    QVERIFY(!sync.syncPending());
    QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(fake.messages.shown.empty());
    if (!sets) {
        QVERIFY(fake.timeSetter.shifts.empty());
        QCOMPARE(lastStatus(statusSpy), status);
        return;
    }
    QCOMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QCOMPARE(statusSpy.at(1).at(0).toString(), Setting);
    const qint64 shift = fake.timeSetter.shifts.front();
    // Half the round trip is added; it cannot be more than half the whole exchange.
    QVERIFY2(shift >= stepMs * 1000 && shift <= (stepMs + elapsedMs / 2 + 1) * 1000,
             qPrintable(QString::number(shift)));
    QCOMPARE(
        lastStatus(statusSpy),
        QStringLiteral("Clock adjusted by %1 from 127.0.0.1").arg(formatClockStep(shift / 1000)));
}

void TestTimeSync::splitAnswer()
{
    DaytimeServer server;
    FakePlatform fake;
    fake.clock.setLocal(2026, 1, 1, 12, 0, 0);
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy readSpy(serverSocket(window), &QTcpSocket::readyRead);

    sync.requestServerTime();
    QTRY_COMPARE(server.clients.size(), 1);
    const QByteArray line = nistLine(at(2026, 1, 1, 12, 0, 7));
    server.send(line.first(20));
    QTRY_COMPARE(readSpy.count(), 1);
    QVERIFY(fake.timeSetter.shifts.empty());
    QVERIFY(sync.syncPending());

    server.send(line.sliced(20));
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QVERIFY(fake.timeSetter.shifts.front() >= 7'000'000);
    QVERIFY(fake.timeSetter.shifts.front() < 8'000'000);
    QVERIFY(!sync.syncPending());
    QCOMPARE(serverSocket(window)->state(), QAbstractSocket::UnconnectedState);
}

void TestTimeSync::timeOut_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("status");

    QTest::newRow("silent server") << QByteArray() << NoAnswer;
    QTest::newRow("half a line") << QByteArray("\n61041 26-01-01 12:00") << NotUsable;
}

void TestTimeSync::timeOut()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, status);

    DaytimeServer server;
    server.answer = sent;
    FakePlatform fake;
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, ShortTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    QTRY_COMPARE(statusSpy.count(), 2);
    QCOMPARE(lastStatus(statusSpy), status);
    QVERIFY(!sync.syncPending());
    QVERIFY(fake.timeSetter.shifts.empty());
    QCOMPARE(serverSocket(window)->state(), QAbstractSocket::UnconnectedState);

    // The next request is not held up by the first.
    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5));
    sync.requestServerTime();
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QVERIFY(fake.messages.shown.empty());
    QCOMPARE(server.clients.size(), 2);
}

void TestTimeSync::refusedConnection()
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    FakePlatform fake;
    QWidget window;
    nameServer(QStringLiteral("127.0.0.1:%1").arg(closedPort));
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    QTRY_COMPARE(statusSpy.count(), 2);
    QCOMPARE(lastStatus(statusSpy),
             QStringLiteral("The time server 127.0.0.1 refused the connection"));
    QVERIFY(!sync.syncPending());
    QVERIFY(fake.messages.shown.empty());
    QVERIFY(fake.timeSetter.shifts.empty());
}

void TestTimeSync::flood()
{
    DaytimeServer server;
    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5)).chopped(1) + QByteArray(1 << 20, ' ');
    FakePlatform fake;
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    QTRY_COMPARE(statusSpy.count(), 2);
    QCOMPARE(lastStatus(statusSpy), NotUsable);
    QVERIFY(fake.timeSetter.shifts.empty());
    QCOMPARE(serverSocket(window)->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!sync.syncPending());
}

void TestTimeSync::answerWhileNothingPending()
{
    DaytimeServer server;
    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5));
    FakePlatform fake;
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);
    sync.requestServerTime();
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QCOMPARE(statusSpy.count(), 3);

    // The same answer again, on a connection no request made.
    QTcpSocket *socket = serverSocket(window);
    socket->connectToHost(QHostAddress::LocalHost, server.port());
    QTRY_COMPARE(server.clients.size(), 2);
    // The server keeps its end open: only the program's close ends the connection.
    QTRY_COMPARE(server.clients.last()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QCOMPARE(statusSpy.count(), 3);
    QVERIFY(!sync.syncPending());
}

void TestTimeSync::secondRequestWhileUnderWay_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("while connecting") << false;
    QTest::newRow("while waiting for the answer") << true;
}

void TestTimeSync::secondRequestWhileUnderWay()
{
    QFETCH(bool, connected);

    DaytimeServer server;
    FakePlatform fake;
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    if (connected)
        QTRY_COMPARE(server.clients.size(), 1);
    sync.requestServerTime();

    QVERIFY(fake.messages.shown.empty());
    QVERIFY(sync.syncPending());
    QCOMPARE(statusSpy.count(), 2);
    QCOMPARE(lastStatus(statusSpy), QStringLiteral("Still asking 127.0.0.1 for the time..."));

    // The first exchange goes on.
    QTRY_COMPARE(server.clients.size(), 1);
    server.send(nistLine(at(2026, 1, 1, 12, 0, 5)));
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QCOMPARE(server.clients.size(), 1);
    QCOMPARE(statusSpy.count(), 4);
    QVERIFY(lastStatus(statusSpy).startsWith(QStringLiteral("Clock adjusted by +5.")));
}

void TestTimeSync::secondRequestWhileSettingTheClock()
{
    // While the desktop asks for authorisation a second answer must not add a second step.
    DaytimeServer server;
    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5));
    FakePlatform fake;
    HeldTimeSetter setter;
    const Platform held = fake.platform(setter);
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(held, *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    QTRY_VERIFY(bool(setter.pending));
    QVERIFY(!sync.syncPending());
    QCOMPARE(lastStatus(statusSpy), Setting);
    sync.requestServerTime();
    QCOMPARE(
        lastStatus(statusSpy),
        QStringLiteral("Still setting the clock; the system may be waiting for your password"));
    QCOMPARE(server.clients.size(), 1);
    QCOMPARE(setter.shifts.size(), size_t(1));

    std::exchange(setter.pending, nullptr)({Outcome::Done, {}});
    QVERIFY(lastStatus(statusSpy).startsWith(QStringLiteral("Clock adjusted by +5.")));

    sync.requestServerTime();
    QTRY_COMPARE(setter.shifts.size(), size_t(2));
    QVERIFY(fake.messages.shown.empty());
}

void TestTimeSync::leftoverSocketClosed()
{
    DaytimeServer server;
    FakePlatform fake;
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QTcpSocket *socket = serverSocket(window);
    socket->connectToHost(QHostAddress::LocalHost, server.port());
    QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(server.clients.size(), 1);

    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5));
    sync.requestServerTime();
    QVERIFY(fake.messages.shown.empty());
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QCOMPARE(server.clients.size(), 2);
    QTRY_COMPARE(server.clients.first()->state(), QAbstractSocket::UnconnectedState);
}

void TestTimeSync::setterOutcome_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("status");

    QTest::newRow("no permission") << Outcome::NotPermitted << "Access denied"
                                   << "Could not set the clock: no permission";
    QTest::newRow("password prompt cancelled")
        << Outcome::Cancelled << ""
        << "The clock was not set: the password prompt was cancelled";
    QTest::newRow("no time service")
        << Outcome::Unavailable << "The name org.freedesktop.timedate1 was not provided"
        << "Could not set the clock: the system's time service is not there";
    QTest::newRow("automatic sync")
        << Outcome::AutomaticSyncActive << ""
        << "Could not set the clock: automatic time synchronisation is on";
    QTest::newRow("other failure") << Outcome::Failed << "Connection timed out"
                                   << "Could not set the clock: Connection timed out";
    QTest::newRow("failure without words") << Outcome::Failed << ""
                                           << "Could not set the clock";
}

void TestTimeSync::setterOutcome()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, detail);
    QFETCH(QString, status);

    DaytimeServer server;
    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5));
    FakePlatform fake;
    fake.timeSetter.result = {outcome, detail};
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    QTRY_COMPARE(statusSpy.count(), 3);
    QCOMPARE(lastStatus(statusSpy), status);
    QCOMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QVERIFY(!sync.syncPending());

    // A failed setting leaves nothing behind that blocks the next request.
    sync.requestServerTime();
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(2));
    QVERIFY(fake.messages.shown.empty());
}

void TestTimeSync::serverFromSettings()
{
    DaytimeServer server;
    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5));
    const QString file = m_settings->path();
    const QByteArray content = "; hand-written\r\n[Internet Time]\r\nServer = 127.0.0.1:" +
                               QByteArray::number(server.port()) + "\r\n";
    writeWholeFile(file, content);

    FakePlatform fake;
    QWidget window;
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);
    sync.requestServerTime();
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QCOMPARE(server.clients.size(), 1);
    QVERIFY(lastStatus(statusSpy).endsWith(QStringLiteral(" from 127.0.0.1")));
    QCOMPARE(readWholeFile(file), content);

    // The file is read again for each request: a server named since then is the one asked.
    DaytimeServer other;
    other.answer = server.answer;
    nameServer(other.setting());
    sync.requestServerTime();
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(2));
    QCOMPARE(other.clients.size(), 1);
    QCOMPARE(server.clients.size(), 1);
}

void TestTimeSync::invalidServerSetting()
{
    const QString file = m_settings->path();
    const QByteArray content = "[Internet Time]\nServer=127.0.0.1:99999\n";
    writeWholeFile(file, content);

    FakePlatform fake;
    QWidget window;
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);
    sync.requestServerTime();

    QCOMPARE(
        lastStatus(statusSpy),
        QStringLiteral("The time server \"127.0.0.1:99999\" named in the settings is not valid"));
    QVERIFY(!sync.syncPending());
    QCOMPARE(serverSocket(window)->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(fake.messages.shown.empty());
    QCOMPARE(readWholeFile(file), content);
}

void TestTimeSync::automaticSync_data()
{
    QTest::addColumn<SyncOutcome>("outcome");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("synchronized");
    QTest::addColumn<QDateTime>("serverUtc"); // the machine's clock is at 2026-01-01 12:00:00
    QTest::addColumn<QString>("status");

    const QDateTime noon = at(2026, 1, 1, 12, 0, 0);
    QTest::newRow("on, clock ahead")
        << SyncOutcome::Known << true << true << noon.addSecs(-5)
        << "The clock is 5.0 s ahead of the time server; automatic time synchronisation keeps "
           "it right";
    QTest::newRow("on, clock behind")
        << SyncOutcome::Known << true << true << noon.addSecs(5)
        << "The clock is 5.0 s behind the time server; automatic time synchronisation keeps "
           "it right";
    QTest::newRow("on, clock right")
        << SyncOutcome::Known << true << true << noon
        << "The clock agrees with the time server; automatic time synchronisation keeps it right";
    QTest::newRow("on, a day ahead of the server")
        << SyncOutcome::Known << true << true << noon.addDays(-1)
        << "The clock is 24 h 0 min ahead of the time server; automatic time synchronisation "
           "keeps it right";
    QTest::newRow("on, not synchronised yet")
        << SyncOutcome::Known << true << false << noon.addSecs(-5)
        << "The clock is 5.0 s ahead of the time server; automatic time synchronisation is on, "
           "so it was not set";
    QTest::newRow("no time service")
        << SyncOutcome::Unavailable << false << false << noon.addSecs(5)
        << "Could not set the clock: the system's time service is not there";
    QTest::newRow("state unreadable") << SyncOutcome::Failed << false << false << noon.addSecs(5)
                                      << "Could not set the clock: Timeout was reached";
}

void TestTimeSync::automaticSync()
{
    QFETCH(SyncOutcome, outcome);
    QFETCH(bool, automatic);
    QFETCH(bool, synchronized);
    QFETCH(QDateTime, serverUtc);
    QFETCH(QString, status);

    Exchange exchange(nistLine(serverUtc), *m_settings);
    FakeTimeSetter &setter = exchange.fake.timeSetter;
    setter.syncState = {outcome, automatic, true, synchronized,
                        QStringLiteral("Timeout was reached")};

    exchange.sync.requestServerTime();
    QTRY_COMPARE(exchange.status.count(), 2);
    QCOMPARE(lastStatus(exchange.status), status);
    QCOMPARE(setter.syncStateReads, 1);
    QVERIFY(setter.shifts.empty());
    QVERIFY(exchange.fake.messages.shown.empty());

    // Nothing is left waiting: the next request asks again.
    exchange.sync.requestServerTime();
    QTRY_COMPARE(setter.syncStateReads, 2);
}

void TestTimeSync::largeStep_data()
{
    QTest::addColumn<QDateTime>("serverUtc"); // the machine's clock is at 2026-01-01 12:00:00
    QTest::addColumn<QString>("question");    // none: the clock is set without one
    QTest::addColumn<bool>("yes");
    QTest::addColumn<qint64>("stepMs"); // before the half round trip; 0: the clock is not set

    const QDateTime noon = at(2026, 1, 1, 12, 0, 0);
    QTest::newRow("just under 15 minutes")
        << noon.addSecs(15 * 60 - 1) << QString() << false << qint64(899'000);
    QTest::newRow("over 15 minutes, agreed")
        << noon.addSecs(15 * 60 + 1)
        << "The time server 127.0.0.1 gives Thursday, 1 January 2026 12:15.\n\nSetting the clock "
           "to it moves it by +15 min 1 s. Set the clock?"
        << true << qint64(901'000);
    QTest::newRow("server 12 hours behind, refused")
        << at(2026, 1, 1, 0, 0, 0)
        << "The time server 127.0.0.1 gives Thursday, 1 January 2026 00:00.\n\nSetting the clock "
           "to it moves it by -12 h 0 min. Set the clock?"
        << false << qint64(0);
    QTest::newRow("server five years ahead, agreed")
        << at(2031, 1, 1, 12, 0, 0)
        << "The time server 127.0.0.1 gives Wednesday, 1 January 2031 12:00.\n\nSetting the "
           "clock to it moves it by +43824 h 0 min. Set the clock?"
        << true << qint64(1826) * 24 * 3600 * 1000;
}

void TestTimeSync::largeStep()
{
    QFETCH(QDateTime, serverUtc);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(qint64, stepMs);

    Exchange exchange(nistLine(serverUtc), *m_settings);
    FakePlatform &fake = exchange.fake;
    const QSignalSpy &statusSpy = exchange.status;

    exchange.sync.requestServerTime();
    if (!question.isEmpty()) {
        QTRY_VERIFY(fake.messages.questionOpen());
        QCOMPARE(fake.messages.shown.size(), size_t(1));
        QCOMPARE(fake.messages.shown.front().title, QStringLiteral("Set the Clock"));
        QCOMPARE(fake.messages.shown.front().text, question);
        QCOMPARE(lastStatus(statusSpy),
                 QStringLiteral("Waiting for your answer about setting the clock"));
        QVERIFY(fake.timeSetter.shifts.empty());
        fake.messages.answer(yes);
    }
    QTRY_VERIFY(!lastStatus(statusSpy).startsWith(QStringLiteral("Asking")));
    if (stepMs == 0) {
        QVERIFY(fake.timeSetter.shifts.empty());
        QCOMPARE(lastStatus(statusSpy), QStringLiteral("The clock was not set"));
        return;
    }
    QCOMPARE(fake.timeSetter.shifts.size(), size_t(1));
    const qint64 shift = fake.timeSetter.shifts.front();
    QVERIFY2(shift >= stepMs * 1000 && shift < (stepMs + 1000) * 1000,
             qPrintable(QString::number(shift)));
    QVERIFY(lastStatus(statusSpy).startsWith(QStringLiteral("Clock adjusted by ")));
}

void TestTimeSync::secondRequestWhileAsked()
{
    Exchange exchange(nistLine(at(2026, 1, 1, 14, 0, 0)), *m_settings);
    FakePlatform &fake = exchange.fake;

    exchange.sync.requestServerTime();
    QTRY_VERIFY(fake.messages.questionOpen());
    exchange.sync.requestServerTime();
    QCOMPARE(lastStatus(exchange.status),
             QStringLiteral("Waiting for your answer about setting the clock"));
    QCOMPARE(fake.messages.shown.size(), size_t(1));
    QCOMPARE(exchange.server.clients.size(), 1);

    fake.messages.answer(true);
    QCOMPARE(fake.timeSetter.shifts.size(), size_t(1));
}

void TestTimeSync::connectionFailures_data()
{
    QTest::addColumn<QAbstractSocket::SocketError>("error");
    QTest::addColumn<QString>("status");

    QTest::newRow("name not found")
        << QAbstractSocket::HostNotFoundError
        << "The time server time.example.invalid was not found; check its name and the network";
    QTest::newRow("refused") << QAbstractSocket::ConnectionRefusedError
                             << "The time server time.example.invalid refused the connection";
    QTest::newRow("no route") << QAbstractSocket::NetworkError
                              << "No network route to the time server time.example.invalid";
    QTest::newRow("closed") << QAbstractSocket::RemoteHostClosedError << QString();
    QTest::newRow("timed out") << QAbstractSocket::SocketTimeoutError << QString();
}

void TestTimeSync::connectionFailures()
{
    QFETCH(QAbstractSocket::SocketError, error);
    QFETCH(QString, status);
    QCOMPARE(connectionFailureStatus(error, QStringLiteral("time.example.invalid")), status);
}

QTEST_MAIN(TestTimeSync)
#include "tst_TimeSync.moc"
