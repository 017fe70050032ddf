// SPDX-License-Identifier: GPL-3.0-or-later
// Only the reading of timedated's error answers; the setter itself is never called here.
#include "platform/TimedatedTimeSetter.h"

#include <QTest>

using Outcome = TimeSetResult::Outcome;
// Registering the enum as a metatype lets QTest hold it in a data column and lets QFETCH read it
// back.
Q_DECLARE_METATYPE(Outcome)

class TestTimedatedErrors : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
};

// Each row pairs a D-Bus error name and message with the outcome and detail expected. When the
// message is empty, the detail stays empty for the NotPermitted and Cancelled rows, but for the
// Failed row it becomes the error name itself.
void TestTimedatedErrors::mapping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("detail");

    QTest::newRow("access denied") << "org.freedesktop.DBus.Error.AccessDenied"
                                   << "Access denied" << Outcome::NotPermitted << "Access denied";
    QTest::newRow("not authorised") << "org.freedesktop.PolicyKit1.Error.NotAuthorized"
                                    << "" << Outcome::NotPermitted << "";
    QTest::newRow("dialog cancelled") << "org.freedesktop.PolicyKit1.Error.Cancelled"
                                      << "" << Outcome::Cancelled << "";
    QTest::newRow("interactive authorisation required")
        << "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"
        << "" << Outcome::NotPermitted << "";
    // Timedated's own error for NTP being on maps to AutomaticSyncActive rather than to a plain
    // failure.
    QTest::newRow("NTP on") << "org.freedesktop.timedate1.AutomaticTimeSyncEnabled"
                            << "Automatic time synchronization is enabled"
                            << Outcome::AutomaticSyncActive
                            << "Automatic time synchronization is enabled";
    // A missing service and a missing bus, in the next row, both count as Unavailable.
    QTest::newRow("no timedated") << "org.freedesktop.DBus.Error.ServiceUnknown"
                                  << "The name org.freedesktop.timedate1 was not provided"
                                  << Outcome::Unavailable
                                  << "The name org.freedesktop.timedate1 was not provided";
    QTest::newRow("no system bus") << "org.freedesktop.DBus.Error.Disconnected"
                                   << "no connection to the system bus" << Outcome::Unavailable
                                   << "no connection to the system bus";
    QTest::newRow("no message") << "org.freedesktop.DBus.Error.NoReply"
                                << "" << Outcome::Failed << "org.freedesktop.DBus.Error.NoReply";
}

void TestTimedatedErrors::mapping()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(Outcome, outcome);
    QFETCH(QString, detail);

    // The mapping is a free function, so it is checked here without a bus, a mock or a setter.
    const TimeSetResult result = timeSetResultFromDBusError(name, message);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.detail, detail);
}

QTEST_GUILESS_MAIN(TestTimedatedErrors)
#include "tst_TimedatedErrors.moc"
