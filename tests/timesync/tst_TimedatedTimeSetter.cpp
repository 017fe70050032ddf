// SPDX-License-Identifier: GPL-3.0-or-later
// TimedatedTimeSetter, and "Adjust From Internet" through it, against python3-dbusmock's
// timedated template on the test's private bus, which stands in for the system bus.
#include "platform/TimedatedTimeSetter.h"

#include "DaytimeServer.h"
#include "FakePlatform.h"
#include "SystemBusMock.h"
#include "TestFiles.h"
#include "settings/SettingsFile.h"
#include "timesync/TimeSync.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <optional>

using namespace std::chrono_literals;
using Outcome = TimeSetResult::Outcome;
using SyncOutcome = ClockSyncState::Outcome;
// The metatype lets the refused rows carry an Outcome column.
Q_DECLARE_METATYPE(Outcome)

namespace {

// The same interface name serves the mock's setup and failMethod in the refused test.
const QString Interface = QStringLiteral("org.freedesktop.timedate1");

// Each test builds its own mock of the timedated template at timedated's object path. It starts
// only when a test calls start with the template's JSON parameters.
SystemBusMock timedated()
{
    return {QStringLiteral("timedated"), Interface, QStringLiteral("/org/freedesktop/timedate1")};
}

// The setter answers through a callback, so QTRY_VERIFY spins the event loop until the callback
// has run or the wait times out. QTRY_VERIFY returns from the function it is in when it fails, so
// it sits in a void lambda. On timeout a default ClockSyncState comes back, and the caller's
// comparisons then fail.
ClockSyncState readSyncState(TimedatedTimeSetter &setter)
{
    std::optional<ClockSyncState> state;
    setter.readSyncState([&state](const ClockSyncState &read) { state = read; });
    [&state] { QTRY_VERIFY(state.has_value()); }();
    return state.value_or(ClockSyncState{});
}

// This waits for the callback in the same way as readSyncState. On timeout a default TimeSetResult
// is returned.
TimeSetResult shiftClock(TimedatedTimeSetter &setter, qint64 microseconds)
{
    std::optional<TimeSetResult> result;
    setter.shiftClock(microseconds, [&result](const TimeSetResult &done) { result = done; });
    [&result] { QTRY_VERIFY(result.has_value()); }();
    return result.value_or(TimeSetResult{});
}

} // namespace

class TestTimedatedTimeSetter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void syncState_data();
    void syncState();
    void setTime();
    void refused_data();
    void refused();
    void noTimedated();
    void adjustFromInternet_data();
    void adjustFromInternet();
};

void TestTimedatedTimeSetter::initTestCase()
{
    // Every setter talks to the system bus, so every test depends on this redirection succeeding
    // first.
    QVERIFY2(SystemBusMock::useTestBusAsSystemBus(), "the test needs a bus of its own");
}

void TestTimedatedTimeSetter::syncState_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("canAutomatic");

    QTest::newRow("NTP on") << R"({"NTP": true})" << true << true;
    QTest::newRow("NTP off") << R"({"NTP": false})" << false << true;
    QTest::newRow("no NTP service") << R"({"NTP": false, "CanNTP": false})" << false << false;
}

void TestTimedatedTimeSetter::syncState()
{
    QFETCH(QString, parameters);
    QFETCH(bool, automatic);
    QFETCH(bool, canAutomatic);

    // Each row starts the mock with its own parameters. The "no NTP service" row sets CanNTP false
    // to clear canAutomatic.
    SystemBusMock mock = timedated();
    QVERIFY(mock.start(parameters));
    TimedatedTimeSetter setter;
    const ClockSyncState state = readSyncState(setter);
    QCOMPARE(state.outcome, SyncOutcome::Known);
    QCOMPARE(state.automatic, automatic);
    QCOMPARE(state.canAutomatic, canAutomatic);
    // The template reports NTPSynchronized as it reports NTP.
    QCOMPARE(state.synchronized, automatic);
}

void TestTimedatedTimeSetter::setTime()
{
    SystemBusMock mock = timedated();
    QVERIFY(mock.start(QStringLiteral(R"({"NTP": false})")));
    TimedatedTimeSetter setter;
    // The clock is shifted back by 2.5 s, and the SetTime call recorded by the mock shows the
    // microseconds arriving unchanged with both flags true.
    QCOMPARE(shiftClock(setter, -2'500'000).outcome, Outcome::Done);

    const QList<QVariantList> calls = mock.calls(QStringLiteral("SetTime"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.front(), (QVariantList{qlonglong(-2'500'000), true, true}));
}

void TestTimedatedTimeSetter::refused_data()
{
    // Each error is the D-Bus error name the mock raises from SetTime.
    QTest::addColumn<QString>("error");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("access denied")
        << "org.freedesktop.DBus.Error.AccessDenied" << Outcome::NotPermitted;
    QTest::newRow("password prompt cancelled")
        << "org.freedesktop.PolicyKit1.Error.Cancelled" << Outcome::Cancelled;
    QTest::newRow("NTP turned on meanwhile")
        << "org.freedesktop.timedate1.AutomaticTimeSyncEnabled" << Outcome::AutomaticSyncActive;
}

void TestTimedatedTimeSetter::refused()
{
    QFETCH(QString, error);
    QFETCH(Outcome, outcome);

    SystemBusMock mock = timedated();
    QVERIFY(mock.start(QStringLiteral(R"({"NTP": false})")));
    // "xbb" is SetTime's signature: an int64 offset and two booleans. After this, every SetTime
    // call answers with the row's error.
    QVERIFY(mock.failMethod(Interface, QStringLiteral("SetTime"), QStringLiteral("xbb"), error));
    TimedatedTimeSetter setter;
    const TimeSetResult result = shiftClock(setter, 1'000'000);
    QCOMPARE(result.outcome, outcome);
    // The detail matches the text the failing mock sends, so the error message reaches the result
    // untouched.
    QCOMPARE(result.detail, QStringLiteral("refused by the test"));
    // Exactly one recorded call means the setter does not retry after a refusal.
    QCOMPARE(mock.calls(QStringLiteral("SetTime")).size(), 1);
}

void TestTimedatedTimeSetter::noTimedated()
{
    // No mock is started here, so nothing on the test bus answers as timedated. Both calls must
    // still return, each reporting Unavailable.
    TimedatedTimeSetter setter;
    QCOMPARE(readSyncState(setter).outcome, SyncOutcome::Unavailable);
    QCOMPARE(shiftClock(setter, 1'000'000).outcome, Outcome::Unavailable);
}

// An empty parameters string in the last row means the mock is never started.
void TestTimedatedTimeSetter::adjustFromInternet_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<bool>("sets");
    QTest::addColumn<QString>("status");

    QTest::newRow("NTP on") << R"({"NTP": true})" << false
                            << "The clock is 1 min 30 s behind the time server; automatic time "
                               "synchronisation keeps it right";
    QTest::newRow("NTP off") << R"({"NTP": false})" << true
                             << "Clock adjusted by +1 min 30 s from 127.0.0.1";
    QTest::newRow("no timedated")
        << QString() << false << "Could not set the clock: the system's time service is not there";
}

void TestTimedatedTimeSetter::adjustFromInternet()
{
    QFETCH(QString, parameters);
    QFETCH(bool, sets);
    QFETCH(QString, status);

    SystemBusMock mock = timedated();
    if (!parameters.isEmpty())
        QVERIFY(mock.start(parameters));
    const QDateTime noon(QDate(2026, 1, 1), QTime(12, 0, 0), Qt::UTC);
    DaytimeServer server;
    // The server answers noon plus 90 s while the fake local clock reads noon, which gives an
    // offset of +90 s, shown as "1 min 30 s". With NTP on, only the offset is reported; with NTP
    // off, it is applied through SetTime.
    server.answer = nistLine(noon.addSecs(90));
    QTemporaryDir folder;
    SettingsFile settings(folder.filePath(QStringLiteral("Horavia.ini")));
    // The settings file points Internet Time at the local DaytimeServer, so no real network is
    // used.
    writeWholeFile(settings.path(), "[Internet Time]\nServer=" + server.setting().toUtf8() + "\n");

    FakePlatform fake;
    fake.clock.setLocal(noon);
    TimedatedTimeSetter setter;
    const Platform platform = fake.platform(setter);
    QWidget window;
    TimeSync sync(platform, settings, &window, 60s);
    QSignalSpy statusSpy(&sync, &TimeSync::statusChanged);

    // The timer spans the whole exchange, which bounds the round trip used in the offset.
    QElapsedTimer exchange;
    exchange.start();
    sync.requestServerTime();
    QTRY_COMPARE(statusSpy.last().at(0).toString(), status);
    // Milliseconds become microseconds to match SetTime's units.
    const qint64 elapsedUsec = exchange.elapsed() * 1000;
    // Without a mock there is no call record to check.
    if (parameters.isEmpty())
        return;

    const QList<QVariantList> calls = mock.calls(QStringLiteral("SetTime"));
    QCOMPARE(calls.size(), sets ? 1 : 0);
    if (!sets)
        return;
    // 90 s, and half the round trip, which is at most half the whole exchange.
    const qint64 usec = calls.front().at(0).toLongLong();
    // For example, if the exchange took 40 ms, elapsedUsec is 40,000 and the offset must lie
    // between 90,000,000 and 90,021,000 µs. The bound allows half the exchange plus 1 ms of slack.
    QVERIFY2(usec >= 90'000'000 && usec <= 90'000'000 + elapsedUsec / 2 + 1000,
             qPrintable(QString::number(usec)));
    QCOMPARE(calls.front().at(1), QVariant(true)); // relative
    QCOMPARE(calls.front().at(2), QVariant(true)); // interactive
}

QTEST_MAIN(TestTimedatedTimeSetter)
#include "tst_TimedatedTimeSetter.moc"
