// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/ShutdownCountdown.h"

#include "FakePlatform.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

class TestShutdownCountdown : public QObject
{
    Q_OBJECT

private slots:
    void countsDownToPowerOff();
    void answers_data();
    void answers();

private:
    // A second that never passes by itself: the test counts.
    QPointer<ShutdownCountdown> open(FakePowerControl &power)
    {
        auto *countdown = new ShutdownCountdown(power, nullptr, 24h);
        countdown->show();
        return countdown;
    }
    static QString countdownText(ShutdownCountdown *countdown)
    {
        return countdown->findChild<QLabel *>(QStringLiteral("countdownLabel"))->text();
    }
};

void TestShutdownCountdown::countsDownToPowerOff()
{
    FakePowerControl power;
    QPointer<ShutdownCountdown> countdown = open(power);
    QVERIFY(countdown->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!countdown->findChild<QLabel *>(QStringLiteral("warningIcon"))->pixmap().isNull());
    QCOMPARE(countdownText(countdown),
             QStringLiteral("The computer will shut down in 60 seconds."));

    for (int second = 1; second < 59; ++second)
        countdown->tick();
    QCOMPARE(countdown->secondsLeft(), 2);
    QCOMPARE(countdownText(countdown), QStringLiteral("The computer will shut down in 2 seconds."));
    countdown->tick();
    QCOMPARE(countdownText(countdown), QStringLiteral("The computer will shut down in 1 second."));
    QCOMPARE(power.powerOffs, 0);

    countdown->tick();
    QCOMPARE(power.powerOffs, 1);
    QVERIFY(countdown->isHidden());
    countdown->tick(); // a late tick before the window is gone does nothing more
    QCOMPARE(power.powerOffs, 1);
    QTRY_VERIFY(countdown.isNull());
}

void TestShutdownCountdown::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("powerOffs");

    QTest::newRow("Shut Down Now") << "shutDownNowButton" << 1;
    QTest::newRow("Cancel") << "cancelButton" << 0;
    QTest::newRow("close box") << "close" << 0;
    QTest::newRow("Escape") << "Escape" << 0;
    QTest::newRow("Enter") << "Enter" << 0;
}

void TestShutdownCountdown::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, powerOffs);

    FakePowerControl power;
    QPointer<ShutdownCountdown> countdown = open(power);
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
    QVERIFY(countdown->isHidden());
    // Once answered, the rest of the countdown does nothing.
    for (int second = 0; second < 60; ++second)
        countdown->tick();
    QCOMPARE(power.powerOffs, powerOffs);
    QTRY_VERIFY(countdown.isNull());
}

QTEST_MAIN(TestShutdownCountdown)
#include "tst_ShutdownCountdown.moc"
