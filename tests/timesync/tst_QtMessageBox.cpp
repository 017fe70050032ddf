// SPDX-License-Identifier: GPL-3.0-or-later
// The message box the time request and the alarm editor warn with: it must block nothing.
#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Qt Test cases for QtMessageBox: its boxes must show without running an event loop inside the
// call, stay non-modal, and delete themselves once closed.
class TestQtMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void showsWithoutBlocking_data();
    void showsWithoutBlocking();
    void questionReportsItsAnswerOnce_data();
    void questionReportsItsAnswerOnce();
};

// Warning and information over a window, plus a warning with no parent, where the box is its own
// top-level window.
void TestQtMessageBox::showsWithoutBlocking_data()
{
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("parented");

    QTest::newRow("warning over a window") << true << true;
    QTest::newRow("information over a window") << false << true;
    QTest::newRow("warning without a window") << true << false;
}

void TestQtMessageBox::showsWithoutBlocking()
{
    QFETCH(bool, warning);
    QFETCH(bool, parented);

    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Other"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *parent = parented ? &window : nullptr;

    // An event loop run inside the call would fire this; it then closes the box, so a
    // blocking call fails here instead of hanging the test.
    bool loopRanInside = false;
    QTimer::singleShot(0, this, [&] {
        loopRanInside = true;
        // A QMessageBox is a window even with a parent, so it is listed among the top-level
        // widgets in every row.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(widget))
                widget->close();
        }
    });
    QtMessageBox messages;
    const QString title = QStringLiteral("Error");
    const QString text = QStringLiteral("Connect To Time Server Failed.");
    if (warning)
        messages.warning(parent, title, text);
    else
        messages.information(parent, title, text);
    // Checked right after the call: the zero-delay timer can only have fired if the call itself
    // processed events.
    QVERIFY(!loopRanInside);

    QPointer<QMessageBox> box;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<QMessageBox *>(widget))
            box = found;
    }
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // With no window given, the box must have no parent at all.
    QCOMPARE(box->parentWidget(), parent);
    QCOMPARE(box->windowModality(), Qt::NonModal);
    QVERIFY(!box->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->icon(), warning ? QMessageBox::Warning : QMessageBox::Information);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));

    // The window under it still takes clicks while the box is open.
    int clicks = 0;
    // The click must reach the window while the box stays open; a modal box would block it.
    connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QVERIFY(box->isVisible());

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // A QPointer turns null only when the object is destroyed, so this proves that Ok deletes the
    // box, not just hides it.
    QTRY_VERIFY(!box);
}

// Four ways to close a Yes/No box; only clicking Yes may report true.
void TestQtMessageBox::questionReportsItsAnswerOnce_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("closed by the title bar") << "close" << false;
}

void TestQtMessageBox::questionReportsItsAnswerOnce()
{
    QFETCH(QString, answer);
    QFETCH(bool, yes);

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtMessageBox messages;
    std::vector<bool> answers;
    messages.question(&window, QStringLiteral("Horavia"), QStringLiteral("Start it?"),
                      [&answers](bool answeredYes) { answers.push_back(answeredYes); });
    // The answer arrives through the callback later, never during question() itself.
    QVERIFY(answers.empty());

    // With a window given, the box is its child, so findChild finds it.
    QPointer<QMessageBox> box = window.findChild<QMessageBox *>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(),
             QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));

    if (answer == QLatin1String("Yes"))
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    else if (answer == QLatin1String("No"))
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    else if (answer == QLatin1String("Escape"))
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->close();

    QTRY_VERIFY(!box);
    // Exactly one entry: closing must report the answer once, neither twice nor never.
    QCOMPARE(answers, std::vector<bool>{yes});
}

QTEST_MAIN(TestQtMessageBox)
#include "tst_QtMessageBox.moc"
