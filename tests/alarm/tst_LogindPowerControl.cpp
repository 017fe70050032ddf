// SPDX-License-Identifier: GPL-3.0-or-later
// LogindPowerControl, and the shutdown countdown through it, against python3-dbusmock's
// logind template on the test's private bus, which stands in for the system bus.
#include "platform/LogindPowerControl.h"

#include "SystemBusMock.h"
#include "alarm/ShutdownCountdown.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace std::chrono_literals;
using Outcome = PowerOffResult::Outcome;
// Registers the enum as a metatype so that addColumn<Outcome> and QFETCH can carry it in a data
// row.
Q_DECLARE_METATYPE(Outcome)

namespace {

const QString Manager = QStringLiteral("org.freedesktop.login1.Manager");

// Each test function builds its own mock of the logind template for the login1 name and object
// path, and starts it only when its case needs logind on the bus.
SystemBusMock logind()
{
    return {QStringLiteral("logind"), QStringLiteral("org.freedesktop.login1"),
            QStringLiteral("/org/freedesktop/login1")};
}

} // namespace

class TestLogindPowerControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outcome_data();
    void outcome();
    void countdown_data();
    void countdown();
    void countdownRefused();
};

void TestLogindPowerControl::initTestCase()
{
    // Every later case depends on the private bus standing in for the system bus, so a failure
    // here ends the whole run before any case starts.
    QVERIFY2(SystemBusMock::useTestBusAsSystemBus(), "the test needs a bus of its own");
}

void TestLogindPowerControl::outcome_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("error"); // none: PowerOff succeeds
    QTest::addColumn<Outcome>("outcome");

    // The rows map each reply from logind to an outcome: a plain reply gives Done, AccessDenied
    // gives NotPermitted, OperationInProgress gives Failed, and an unowned name gives Unavailable.
    QTest::newRow("powered off") << true << QString() << Outcome::Done;
    QTest::newRow("access denied")
        << true << "org.freedesktop.DBus.Error.AccessDenied" << Outcome::NotPermitted;
    QTest::newRow("inhibited") << true << "org.freedesktop.login1.OperationInProgress"
                               << Outcome::Failed;
    // With running false the mock is never started, so no one owns the login1 name on the bus.
    QTest::newRow("no logind") << false << QString() << Outcome::Unavailable;
}

void TestLogindPowerControl::outcome()
{
    QFETCH(bool, running);
    QFETCH(QString, error);
    QFETCH(Outcome, outcome);

    SystemBusMock mock = logind();
    if (running)
        QVERIFY(mock.start());
    if (!error.isEmpty())
        QVERIFY(mock.failMethod(Manager, QStringLiteral("PowerOff"), QStringLiteral("b"), error));

    LogindPowerControl power;
    std::optional<PowerOffResult> result;
    // The callback only records the result, and QTRY_VERIFY spins the event loop until it has run.
    power.powerOff([&result](const PowerOffResult &done) { result = done; });
    QTRY_VERIFY(result.has_value());
    QCOMPARE(result->outcome, outcome);
    if (outcome == Outcome::Failed)
        QCOMPARE(result->detail, QStringLiteral("refused by the test"));
    if (running)
        QCOMPARE(mock.calls(QStringLiteral("PowerOff")), (QList<QVariantList>{{true}}));
}

void TestLogindPowerControl::countdown_data()
{
    QTest::addColumn<QString>("answer"); // none: the countdown runs to its end
    QTest::addColumn<int>("powerOffs");

    QTest::newRow("countdown's end") << QString() << 1;
    QTest::newRow("Shut Down Now") << "shutDownNowButton" << 1;
    QTest::newRow("Cancel") << "cancelButton" << 0;
}

void TestLogindPowerControl::countdown()
{
    QFETCH(QString, answer);
    QFETCH(int, powerOffs);

    SystemBusMock mock = logind();
    QVERIFY(mock.start());
    LogindPowerControl power;
    QPointer<ShutdownCountdown> countdown = new ShutdownCountdown(power, nullptr, 24h);
    countdown->show();
    if (answer.isEmpty()) {
        // Calling tick() Seconds times runs the whole countdown without waiting in real time.
        for (int second = 0; second < ShutdownCountdown::Seconds; ++second)
            countdown->tick();
    } else {
        // The button is found by the object name given in the data row.
        countdown->findChild<QPushButton *>(answer)->click();
    }
    QTRY_VERIFY(countdown.isNull());
    QCOMPARE(mock.calls(QStringLiteral("PowerOff")).size(), powerOffs);
    if (powerOffs)
        QCOMPARE(mock.calls(QStringLiteral("PowerOff")).front(), QVariantList{true});
}

void TestLogindPowerControl::countdownRefused()
{
    SystemBusMock mock = logind();
    QVERIFY(mock.start());
    QVERIFY(mock.failMethod(Manager, QStringLiteral("PowerOff"), QStringLiteral("b"),
                            QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")));
    LogindPowerControl power;
    auto countdown = std::make_unique<ShutdownCountdown>(power, nullptr, 24h);
    countdown->setAttribute(Qt::WA_DeleteOnClose, false);
    countdown->show();
    countdown->findChild<QPushButton *>(QStringLiteral("shutDownNowButton"))->click();

    auto *label = countdown->findChild<QLabel *>(QStringLiteral("countdownLabel"));
    QTRY_COMPARE(label->text(), QStringLiteral("The computer was not shut down: you are not "
                                               "allowed to switch it off."));
    // A refused power-off leaves the countdown on screen, with the reason in its label.
    QVERIFY(countdown->isVisible());
    QCOMPARE(mock.calls(QStringLiteral("PowerOff")).size(), 1);
}

QTEST_MAIN(TestLogindPowerControl)
#include "tst_LogindPowerControl.moc"
