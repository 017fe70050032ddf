// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeSync.h"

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
// Lets TimeSetResult::Outcome be a column type for setterOutcome_data.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Long enough that a case ends by the answer, never by the time-out.
constexpr auto LongTimeout = 60s;
// Short enough that QTRY's default wait sees the time-out fire; used only where a case must end
// that way.
constexpr auto ShortTimeout = 100ms;

// The warning text expected when a request is made while another is still under way.
const QString ConnectFailed = QStringLiteral(
    "Connect To Time Server Failed. The most probable cause of this error is that you are not "
    "connected to the Internet. Please Check Internet.");
const QString NoAnswer = QStringLiteral("No answer from the time server");
const QString NotUsable = QStringLiteral("The time server's answer was not usable");

// A NIST Daytime line for the given UTC instant.
QByteArray nistLine(const QDateTime &utc, int health = 0)
{
    // QDate::toJulianDay gives the whole Julian day number. Taking 2400001 from it gives the day
    // number of the NIST line: 2004-02-15 is day 2453051, which gives 53050, as in the
    // DaytimeAnswer rows.
    const qint64 mjd = utc.date().toJulianDay() - 2400001;
    // Day number padded to five digits, then date, time, the status digits and the health digit. A
    // nonzero health makes the line unusable.
    return QStringLiteral("\n%1 %2 %3 00 0 %4  50.0 UTC(NIST) *\n")
        .arg(mjd, 5, 10, QLatin1Char('0'))
        .arg(utc.toString(QStringLiteral("yy-MM-dd")), utc.toString(QStringLiteral("HH:mm:ss")))
        .arg(health)
        .toLatin1();
}

QDateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// A Daytime server on 127.0.0.1 that answers each connection as the case says.
class DaytimeServer : public QObject
{
public:
    // Listening on port 0 lets the system choose a free port. Failing to listen aborts the whole
    // test run, since no case could go on.
    DaytimeServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one newConnection signal can stand for
            // several clients.
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                clients.append(client);
                if (!answer.isEmpty())
                    client->write(answer);
                if (closeAfterAnswer)
                    client->disconnectFromHost();
            }
        });
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen on 127.0.0.1");
    }

    // How the settings file names this server.
    QString setting() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }
    // Writes to the newest client; there must be at least one connection first.
    void send(const QByteArray &data) { clients.last()->write(data); }

    QByteArray answer;             // written as soon as a client connects; none: silent
    bool closeAfterAnswer = false; // close the connection after the answer
    // QPointer entries turn null when the server-owned sockets are deleted, so size() still counts
    // every connection ever made.
    QList<QPointer<QTcpSocket>> clients;

private:
    QTcpServer m_server;
};

// A clock setter that keeps its answer until the test gives it.
class HeldTimeSetter final : public TimeSetter
{
public:
    // Records the shift in microseconds and keeps the callback without calling it, so the test
    // decides when setting the clock ends.
    void shiftClock(qint64 microseconds, std::function<void(const TimeSetResult &)> done) override
    {
        shifts.push_back(microseconds);
        pending = std::move(done);
    }
    std::vector<qint64> shifts;
    std::function<void(const TimeSetResult &)> pending;
};

// TimeSync must give its socket this object name and a parent under the window, or these lookups
// return null.
QTcpSocket *serverSocket(QWidget &window)
{
    return window.findChild<QTcpSocket *>(QStringLiteral("timeServerSocket"));
}

// The first argument of the latest statusChanged emission, or an empty string when none was
// emitted.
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

private:
    // Makes the settings file name the server, as "host:port".
    void nameServer(const QString &setting);

    // Recreated by init() before every test function, so each case starts from a fresh, empty
    // settings folder.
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
    // Replaces the whole file, so any earlier server setting is gone.
    writeWholeFile(m_settings->path(), "[Internet Time]\nServer=" + setting.toUtf8() + "\n");
}

// The machine's UTC is local minus utcOffset. In the first row, 18:00:00 at +8 h is 10:00:00 UTC,
// and the server's 10:00:05 gives +5000 ms. At −5 h, 23:59:58 local is 04:59:58 UTC the next day,
// so the date changes and the server's 05:00:03 is again 5 s ahead.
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
    QTest::newRow("clock hours behind")
        << nistLine(at(2026, 1, 1, 15, 30, 0)) << false << 0 << at(2026, 1, 1, 12, 0, 0) << true
        << qint64(3 * 3600 * 1000 + 30 * 60 * 1000) << QString();

    // Rows where the clock is not set: the status tells whether the server sent nothing or sent an
    // unusable answer.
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

    // Timed from before the request to the final status, so it bounds the whole round trip from
    // above.
    QElapsedTimer exchange;
    exchange.start();
    sync.requestServerTime();
    QVERIFY(sync.syncPending());
    QCOMPARE(lastStatus(statusSpy), QStringLiteral("Asking 127.0.0.1 for the time..."));
    // Two statuses in order: "Asking …" when the request starts, then the result.
    QTRY_COMPARE(statusSpy.count(), 2);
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
    // The setter takes microseconds; stepMs is milliseconds, hence the factors of 1000 below.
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
    // Spying on readyRead proves the first piece has arrived before the test checks that nothing
    // happened yet.
    QSignalSpy readSpy(serverSocket(window), &QTcpSocket::readyRead);

    sync.requestServerTime();
    QTRY_COMPARE(server.clients.size(), 1);
    const QByteArray line = nistLine(at(2026, 1, 1, 12, 0, 7));
    // Twenty bytes end inside the time field, so the line is incomplete and must not be acted on.
    server.send(line.first(20));
    QTRY_COMPARE(readSpy.count(), 1);
    QVERIFY(fake.timeSetter.shifts.empty());
    QVERIFY(sync.syncPending());

    server.send(line.sliced(20));
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    // Seven seconds from the server plus half a local round trip, which stays well under one
    // second.
    QVERIFY(fake.timeSetter.shifts.front() >= 7'000'000);
    QVERIFY(fake.timeSetter.shifts.front() < 8'000'000);
    QVERIFY(!sync.syncPending());
    QCOMPARE(serverSocket(window)->state(), QAbstractSocket::UnconnectedState);
}

// A silent server ends with NoAnswer. Part of a line that never ends counts as received but
// unusable.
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
    // Two connections prove the second request opened a new one, not the timed-out socket.
    QCOMPARE(server.clients.size(), 2);
}

void TestTimeSync::refusedConnection()
{
    // The probe takes a free port and closes it at the end of the block, so nothing listens on it
    // when the request connects.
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
    QCOMPARE(lastStatus(statusSpy), NoAnswer);
    QVERIFY(!sync.syncPending());
    // A refusal reported later by the socket is no refusal of the request itself.
    QVERIFY(fake.messages.shown.empty());
    QVERIFY(fake.timeSetter.shifts.empty());
}

// The line ends in "*" with no line feed, followed by 1 MiB of blanks. The result must come within
// QTRY's default wait, far short of LongTimeout, so it is reached on the data, not the time-out.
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

// The program's socket is connected by the test itself after the exchange. The answer that comes
// in must neither set the clock nor change the status, and the socket must be closed.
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
    QCOMPARE(statusSpy.count(), 2);

    // The same answer again, on a connection no request made.
    QTcpSocket *socket = serverSocket(window);
    socket->connectToHost(QHostAddress::LocalHost, server.port());
    QTRY_COMPARE(server.clients.size(), 2);
    // The server keeps its end open: only the program's close ends the connection.
    QTRY_COMPARE(server.clients.last()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QCOMPARE(statusSpy.count(), 2);
    QVERIFY(!sync.syncPending());
}

// The second request comes before the connection is made, or after it while no answer has come.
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

    // The second request shows one warning and starts nothing; the first stays pending and the
    // status is not touched.
    QCOMPARE(fake.messages.shown.size(), size_t(1));
    QCOMPARE(fake.messages.shown.front().kind, QStringLiteral("warning"));
    QCOMPARE(fake.messages.shown.front().title, QStringLiteral("Error"));
    QCOMPARE(fake.messages.shown.front().text, ConnectFailed);
    QVERIFY(sync.syncPending());
    QCOMPARE(statusSpy.count(), 1);

    // The first exchange goes on.
    QTRY_COMPARE(server.clients.size(), 1);
    server.send(nistLine(at(2026, 1, 1, 12, 0, 5)));
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(1));
    // Still one client: the second request never opened a connection.
    QCOMPARE(server.clients.size(), 1);
    QCOMPARE(statusSpy.count(), 2);
}

void TestTimeSync::secondRequestWhileSettingTheClock()
{
    // While the desktop asks for authorisation a second answer must not add a second step.
    DaytimeServer server;
    server.answer = nistLine(at(2026, 1, 1, 12, 0, 5));
    FakePlatform fake;
    HeldTimeSetter setter;
    // Copies every service from the fake platform but swaps in the held setter. The braced order
    // must follow the order of Platform's members.
    const Platform fakes = fake.platform();
    const Platform held{fakes.clock,         fakes.sound,     fakes.launcher, fakes.shell,
                        fakes.dateTimePanel, fakes.power,     setter,         fakes.messages,
                        fakes.trayHost,      fakes.autostart, fakes.sleep,    fakes.notifier};
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(held, *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    QTRY_VERIFY(bool(setter.pending));
    // No longer pending once the setter has the step, yet the next request must still be refused
    // with the warning.
    QVERIFY(!sync.syncPending());
    sync.requestServerTime();
    QCOMPARE(fake.messages.shown.size(), size_t(1));
    QCOMPARE(server.clients.size(), 1);

    // std::exchange empties the stored callback before calling it, so the setter is free again
    // when Done arrives.
    std::exchange(setter.pending, nullptr)({Outcome::Done, {}});
    QCOMPARE(statusSpy.count(), 2);
    QVERIFY(lastStatus(statusSpy).startsWith(QStringLiteral("Clock adjusted by +5.")));

    // After Done a new request is accepted and shows no further warning.
    sync.requestServerTime();
    QTRY_COMPARE(setter.shifts.size(), size_t(2));
    QCOMPARE(fake.messages.shown.size(), size_t(1));
}

// The test leaves a connected socket behind before the request. The request must go ahead without
// a warning, on a new connection, and close the old one.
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

// NotPermitted and AutomaticSyncActive have fixed texts. Failed appends its detail after a colon,
// or stands alone when the detail is empty.
void TestTimeSync::setterOutcome_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("status");

    QTest::newRow("no permission") << Outcome::NotPermitted << "Access denied"
                                   << "Could not set the clock: no permission";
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
    // What the fake setter reports after each shift it records.
    fake.timeSetter.result = {outcome, detail};
    QWidget window;
    nameServer(server.setting());
    TimeSync sync(fake.platform(), *m_settings, &window, LongTimeout);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    sync.requestServerTime();
    QTRY_COMPARE(statusSpy.count(), 2);
    QCOMPARE(lastStatus(statusSpy), status);
    QCOMPARE(fake.timeSetter.shifts.size(), size_t(1));
    QVERIFY(!sync.syncPending());

    // A failed setting leaves nothing behind that blocks the next request.
    sync.requestServerTime();
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(2));
    QVERIFY(fake.messages.shown.empty());
}

// A hand-written file with a comment, CR LF line ends and blanks around "=" must be read, and must
// stay byte for byte unchanged.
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
    // Reading the server from the file writes nothing back to it.
    QCOMPARE(readWholeFile(file), content);

    // The file is read again for each request: a server named since then is the one asked.
    DaytimeServer other;
    other.answer = server.answer;
    nameServer(other.setting());
    sync.requestServerTime();
    QTRY_COMPARE(fake.timeSetter.shifts.size(), size_t(2));
    QCOMPARE(other.clients.size(), 1);
    // The second request went only to the newly named server.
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

    // Checked without waiting: an invalid setting is reported at once, quoting the raw value, and
    // no connection is tried.
    QCOMPARE(
        lastStatus(statusSpy),
        QStringLiteral("The time server \"127.0.0.1:99999\" named in the settings is not valid"));
    QVERIFY(!sync.syncPending());
    QCOMPARE(serverSocket(window)->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(fake.messages.shown.empty());
    QCOMPARE(readWholeFile(file), content);
}

QTEST_MAIN(TestTimeSync)
#include "tst_TimeSync.moc"
