// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

using namespace std::chrono_literals;

// One copy per session: the bus name on a private session bus (the test runs under
// dbus-run-session), the lock file where there is no bus.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    // Every test needs a connected session bus and a usable lock folder; without either, the run
    // stops here.
    void initTestCase();
    void secondCopyShowsTheFirstAndEnds();
    void nameIsFreeAgainWhenTheFirstCopyEnds();
    void activateFromTheDesktopShowsTheWindow();
    void withoutABusTheLockFileKeepsOneCopy();

private:
    // All tests compete for this one bus name. Each test ends its own copies before it returns, so
    // the next test finds the name free.
    const QString m_name = QStringLiteral("org.example.HoraviaTest");
    // The folder for the lock file, given to every copy. Only the test without a bus relies on it.
    QTemporaryDir m_folder;
};

namespace {

// What a second process does, on a connection of its own and off this thread, so that the
// first copy can answer its call here.
std::future<bool> claimInSecondCopy(const QString &name, const QString &folder,
                                    const QVariantMap &platformData = {})
{
    // The lambda copies its arguments, because it runs on a thread of its own that may outlive the
    // caller's stack frame.
    return std::async(std::launch::async, [name, folder, platformData] {
        const QString connectionName = QStringLiteral("secondCopy");
        bool claimed = false;
        {
            // A named connection of its own makes this copy a different bus client from
            // QDBusConnection::sessionBus(), as a second process would be.
            QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
            SingleInstance copy(bus, name, folder);
            // The inner scope destroys the copy and this connection handle before
            // disconnectFromBus drops the named connection.
            claimed = copy.claim(platformData);
        }
        QDBusConnection::disconnectFromBus(connectionName);
        return claimed;
    });
}

bool finishes(std::future<bool> &result)
{
    // Polling with a zero wait never blocks, so QTRY_VERIFY keeps running this thread's event
    // loop, where the first copy answers the second copy's call.
    return result.wait_for(0ms) == std::future_status::ready;
}

} // namespace

void TestSingleInstance::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "run this test on a private session bus (dbus-run-session)");
    QVERIFY(m_folder.isValid());
}

void TestSingleInstance::secondCopyShowsTheFirstAndEnds()
{
    SingleInstance first(QDBusConnection::sessionBus(), m_name, m_folder.path());
    // The first claim on a free name succeeds. The spy is created after it, so it counts only what
    // the second copy or the desktop causes.
    QVERIFY(first.claim());
    QSignalSpy shows(&first, &SingleInstance::showRequested);

    // The launcher's token goes along, so that the first copy may take the focus with it.
    const QVariantMap platformData{{QStringLiteral("activation-token"), QStringLiteral("t-42")}};
    std::future<bool> second = claimInSecondCopy(m_name, m_folder.path(), platformData);
    QTRY_VERIFY(finishes(second));
    QVERIFY(!second.get());
    QCOMPARE(shows.count(), 1);
    // The signal's first argument is the second copy's platform data, with the token unchanged.
    QCOMPARE(shows.at(0).at(0).toMap(), platformData);
}

void TestSingleInstance::nameIsFreeAgainWhenTheFirstCopyEnds()
{
    {
        SingleInstance first(QDBusConnection::sessionBus(), m_name, m_folder.path());
        QVERIFY(first.claim());
    }
    // Destroying the first copy must give the name back to the bus, not just end the object.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(m_name));
    std::future<bool> next = claimInSecondCopy(m_name, m_folder.path());
    QTRY_VERIFY(finishes(next));
    QVERIFY(next.get());
}

void TestSingleInstance::activateFromTheDesktopShowsTheWindow()
{
    SingleInstance first(QDBusConnection::sessionBus(), m_name, m_folder.path());
    QVERIFY(first.claim());
    QSignalSpy shows(&first, &SingleInstance::showRequested);

    // The call goes to the freedesktop Application interface that desktops use. Its one argument
    // is the platform data dictionary, empty here.
    QDBusMessage activate = QDBusMessage::createMethodCall(
        m_name, QStringLiteral("/org/example/Horavia"),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    activate << QVariantMap();
    const QString desktopConnection = QStringLiteral("desktop");
    {
        QDBusConnection desktop =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, desktopConnection);
        const QDBusPendingCall call = desktop.asyncCall(activate);
        // Waiting on the spy runs the event loop, so the first copy can receive the call and emit
        // showRequested.
        QVERIFY(shows.wait(5000));
        // The reply must arrive, and without an error, not only the signal.
        QTRY_VERIFY(call.isFinished());
        QVERIFY2(!call.isError(), qPrintable(call.error().message()));
    }
    QDBusConnection::disconnectFromBus(desktopConnection);
}

void TestSingleInstance::withoutABusTheLockFileKeepsOneCopy()
{
    // No bus listens at a path inside the fresh folder, so this connection never connects, and
    // each copy falls back to the lock file.
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=%1/no-bus").arg(m_folder.path()), QStringLiteral("noBus"));
    QVERIFY(!noBus.isConnected());
    {
        SingleInstance first(noBus, m_name, m_folder.path());
        QVERIFY(first.claim());
        SingleInstance second(noBus, m_name, m_folder.path());
        // While the first copy holds the lock, a second claim in the same process fails.
        QVERIFY(!second.claim());
    }
    // The lock of a copy that ended is taken over.
    SingleInstance next(noBus, m_name, m_folder.path());
    QVERIFY(next.claim());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
