// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/ShutdownCountdown.h"

#include "FakePlatform.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;
using Outcome = PowerOffResult::Outcome;
// Registers the outcome enum with Qt's meta-type system, so refused_data can use it as a column
// type and refused can read it back with QFETCH.
Q_DECLARE_METATYPE(Outcome)

class TestShutdownCountdown : public QObject
{
    Q_OBJECT

private slots:
    void countsDownToPowerOff();
    void answers_data();
    void answers();
    void refused_data();
    void refused();

private:
    // A second that never passes by itself: the test counts.
    QPointer<ShutdownCountdown> open(FakePowerControl &power)
    {
        // The window has no parent and the test never deletes it; each test instead watches the
        // QPointer to confirm that the countdown gets rid of itself once it is done.
        auto *countdown = new ShutdownCountdown(power, nullptr, 24h);
        countdown->show();
        return countdown;
    }
    static QString countdownText(ShutdownCountdown *countdown)
    {
        // Finds the label by object name and reads it at once, so every text check here depends on
        // the label being named countdownLabel.
        return countdown->findChild<QLabel *>(QStringLiteral("countdownLabel"))->text();
    }
};

void TestShutdownCountdown::countsDownToPowerOff()
{
    FakePowerControl power;
    QPointer<ShutdownCountdown> countdown = open(power);
    // Before any tick, the window must be kept above others and must show a non-empty warning
    // pixmap.
    QVERIFY(countdown->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!countdown->findChild<QLabel *>(QStringLiteral("warningIcon"))->pixmap().isNull());
    QCOMPARE(countdownText(countdown),
             QStringLiteral("The computer will shut down in 60 seconds."));

    // Seconds 1 to 58 make 58 ticks, which take the count from 60 down to 2, as the next check
    // confirms.
    for (int second = 1; second < 59; ++second)
        countdown->tick();
    QCOMPARE(countdown->secondsLeft(), 2);
    QCOMPARE(countdownText(countdown), QStringLiteral("The computer will shut down in 2 seconds."));
    countdown->tick();
    // At one second left, the text switches to the singular "second".
    QCOMPARE(countdownText(countdown), QStringLiteral("The computer will shut down in 1 second."));
    // The power-off must not be requested until the count reaches zero.
    QCOMPARE(power.powerOffs, 0);

    // This is the 60th tick, which reaches zero, requests the power-off exactly once and hides the
    // window.
    countdown->tick();
    QCOMPARE(power.powerOffs, 1);
    QVERIFY(countdown->isHidden());
    countdown->tick(); // a late tick before the window is gone does nothing more
    QCOMPARE(power.powerOffs, 1);
    // QTRY_VERIFY keeps the event loop running until the QPointer clears, which shows that the
    // hidden window is deleted afterwards from the event loop.
    QTRY_VERIFY(countdown.isNull());
}

void TestShutdownCountdown::answers_data()
{
    // The answer is either a push button's object name or one of the words close, Escape and
    // Enter, each of which answers() handles separately.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("powerOffs");

    QTest::newRow("Shut Down Now") << "shutDownNowButton" << 1;
    QTest::newRow("Cancel") << "cancelButton" << 0;
    QTest::newRow("close box") << "close" << 0;
    QTest::newRow("Escape") << "Escape" << 0;
    // Return counts as a refusal, like Escape and the close box: it must not press Shut Down Now.
    QTest::newRow("Enter") << "Enter" << 0;
}

void TestShutdownCountdown::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, powerOffs);

    FakePowerControl power;
    QPointer<ShutdownCountdown> countdown = open(power);
    // One tick first, so the answer comes while the countdown is under way rather than at its
    // start.
    countdown->tick();
    if (answer == QStringLiteral("close"))
        countdown->close();
    else if (answer == QStringLiteral("Escape"))
        QTest::keyClick(countdown, Qt::Key_Escape);
    else if (answer == QStringLiteral("Enter"))
        QTest::keyClick(countdown, Qt::Key_Return);
    else
        countdown->findChild<QPushButton *>(answer)->click();

    QCOMPARE(power.powerOffs, powerOffs);
    // Every kind of answer hides the window, including the one that powers off.
    QVERIFY(countdown->isHidden());
    // Once answered, the rest of the countdown does nothing.
    for (int second = 0; second < 60; ++second)
        countdown->tick();
    QCOMPARE(power.powerOffs, powerOffs);
    QTRY_VERIFY(countdown.isNull());
}

void TestShutdownCountdown::refused_data()
{
    // The enum column relies on the meta-type declaration at the top of the file.
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");

    // For a missing permission or a missing power service, the shown sentence is fixed and does
    // not include the detail text.
    QTest::newRow("no permission")
        << Outcome::NotPermitted << "Access denied"
        << "The computer was not shut down: you are not allowed to switch it off.";
    QTest::newRow("no power service")
        << Outcome::Unavailable << "The name org.freedesktop.login1 was not provided"
        << "The computer was not shut down: the system's power service is not there.";
    // Only a plain failure puts the detail after a colon, word for word.
    QTest::newRow("other failure") << Outcome::Failed << "Connection timed out"
                                   << "The computer was not shut down: Connection timed out";
    // With an empty detail, the sentence ends at a full stop instead of a colon.
    QTest::newRow("failure without words") << Outcome::Failed << ""
                                           << "The computer was not shut down.";
}

void TestShutdownCountdown::refused()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, detail);
    QFETCH(QString, text);

    FakePowerControl power;
    // The fake hands this outcome and detail back when the countdown asks it to power off.
    power.result = {outcome, detail};
    QPointer<ShutdownCountdown> countdown = open(power);
    // Exactly Seconds ticks bring the count to zero, which makes the single power-off request.
    for (int second = 0; second < ShutdownCountdown::Seconds; ++second)
        countdown->tick();
    QCOMPARE(power.powerOffs, 1);

    // The window stays with what happened, and the countdown does not start again.
    QVERIFY(countdown->isVisible());
    QCOMPARE(countdownText(countdown), text);
    // A second full run of ticks must not make another request after a refusal.
    for (int second = 0; second < ShutdownCountdown::Seconds; ++second)
        countdown->tick();
    QCOMPARE(power.powerOffs, 1);

    // "Shut Down Now" tries again.
    auto *now = countdown->findChild<QPushButton *>(QStringLiteral("shutDownNowButton"));
    // After a refusal, Shut Down Now must stay enabled so the user can try again.
    QVERIFY(now->isEnabled());
    // The next request succeeds, so the retry hides and removes the window as a normal power-off
    // would.
    power.result = {Outcome::Done, {}};
    now->click();
    QCOMPARE(power.powerOffs, 2);
    QVERIFY(countdown->isHidden());
    QTRY_VERIFY(countdown.isNull());
}

QTEST_MAIN(TestShutdownCountdown)
#include "tst_ShutdownCountdown.moc"
