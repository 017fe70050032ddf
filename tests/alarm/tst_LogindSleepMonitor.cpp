// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogindSleepMonitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// LogindSleepMonitor against python-dbusmock's logind template, run on the test's own
// session bus (the test runs under dbus-run-session), never on the machine's system bus.
class TestLogindSleepMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void prepareForSleep();
    void othersSignalsAreIgnored();

private:
    QProcess m_logind;
};

namespace {

const QString Service = QStringLiteral("org.freedesktop.login1");
const QString Path = QStringLiteral("/org/freedesktop/login1");
const QString Manager = QStringLiteral("org.freedesktop.login1.Manager");

// Has the mock logind send PrepareForSleep(sleeping).
void emitPrepareForSleep(bool sleeping)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, Path, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
    call << Manager << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
         << QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(sleeping))});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

} // namespace

void TestLogindSleepMonitor::initTestCase()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "no private session bus");
    m_logind.setProcessChannelMode(QProcess::ForwardedChannels);
    m_logind.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                    QStringLiteral("--template"), QStringLiteral("logind")});
    QVERIFY2(m_logind.waitForStarted(), "python3-dbusmock is needed (scripts/install-deps.sh)");
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(Service), 20000);
}

void TestLogindSleepMonitor::cleanupTestCase()
{
    m_logind.terminate();
    m_logind.waitForFinished();
}

void TestLogindSleepMonitor::prepareForSleep()
{
    LogindSleepMonitor monitor;
    monitor.listen(QDBusConnection::sessionBus());
    QSignalSpy asleep(&monitor, &SleepMonitor::aboutToSleep);
    QSignalSpy resumed(&monitor, &SleepMonitor::resumed);

    emitPrepareForSleep(true);
    QTRY_COMPARE(asleep.count(), 1);
    QCOMPARE(resumed.count(), 0);

    emitPrepareForSleep(false);
    QTRY_COMPARE(resumed.count(), 1);
    QCOMPARE(asleep.count(), 1);
}

void TestLogindSleepMonitor::othersSignalsAreIgnored()
{
    LogindSleepMonitor monitor;
    monitor.listen(QDBusConnection::sessionBus());
    QSignalSpy asleep(&monitor, &SleepMonitor::aboutToSleep);
    QSignalSpy resumed(&monitor, &SleepMonitor::resumed);

    // The same signal from a sender that is not logind (this test's own connection), then a
    // real one: the bus delivers the first before the mock is even asked for the second.
    QDBusMessage signal =
        QDBusMessage::createSignal(Path, Manager, QStringLiteral("PrepareForSleep"));
    signal << true;
    QVERIFY(QDBusConnection::sessionBus().send(signal));
    emitPrepareForSleep(false);
    QTRY_COMPARE(resumed.count(), 1);
    QCOMPARE(asleep.count(), 0);
}

QTEST_GUILESS_MAIN(TestLogindSleepMonitor)
#include "tst_LogindSleepMonitor.moc"
