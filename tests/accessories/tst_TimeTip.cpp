// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "accessories/TimeTip.h"
#include "accessories/TimeTipWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The time tip window, its place and lifetime, and the controller the clock tick drives.
class TestTimeTip : public QObject
{
    Q_OBJECT

private slots:
    // notificationRoute() and undeliveredAfterTheTipIsGone() switch the fake service off and
    // record sent notifications, so both are reset here together with the locale.
    void cleanup();

    void position_data();
    void position();
    void windowAndControls();
    void placedOnTheScreen();
    void growsForALongTime();
    void tickShowsTheTimeInTheUserFormat_data();
    void tickShowsTheTimeInTheUserFormat();
    void lateTickShowsOnce();
    void closesWhenCloseTimerFires();
    void click_data();
    void click();
    void secondShowOnlyRewritesTheTime();
    void showAfterClosingMakesANewTip();
    void controllerClosesItsTip();
    void notificationRoute_data();
    void notificationRoute();
    void undeliveredAfterTheTipIsGone();

private:
    // Shared by all the tests and passed by reference into each TimeTip, which is why cleanup()
    // resets it.
    FakeDesktopNotifier m_notifier;
};

namespace {

// A local reading on a fixed day, carried as Qt::UTC like the readings in the half-hour tests.
QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 3, 2), QTime(hour, minute, second), Qt::UTC);
}

// Unlike a fatal lookup, this returns null when no child has the name; tests that depend on a part
// check it with QVERIFY first.
template <typename T> T *part(QWidget *tip, const char *name)
{
    return tip->findChild<T *>(QString::fromLatin1(name));
}

QTimer *closeTimer(QWidget *tip)
{
    return tip->findChild<QTimer *>(QStringLiteral("closeTimer"));
}

QString timeText(QWidget *tip)
{
    return part<QLabel>(tip, "timeLabel")->text();
}

} // namespace

void TestTimeTip::cleanup()
{
    m_notifier.sent.clear();
    m_notifier.isRunning = true;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// x = right edge − 13 − 144 and y = bottom edge − 40 − 95, measured from the available rectangle,
// so its origin counts. For example, 1920 − 157 = 1763 and 1040 − 135 = 905; with the panel at the
// top the bottom edge is 32 + 992 = 1024, giving y 889; on the second screen the right edge is
// 1984 + 1216 = 3200, giving x 3043.
void TestTimeTip::position_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    // The window is 144 x 95; it keeps 13 pixels to the right and 40 to the bottom.
    QTest::newRow("panel at the bottom") << QRect(0, 0, 1920, 1040) << QPoint(1763, 905);
    QTest::newRow("panel at the top") << QRect(0, 32, 1280, 992) << QPoint(1123, 889);
    QTest::newRow("second screen, panel at the left")
        << QRect(1984, 0, 1216, 1200) << QPoint(3043, 1065);
}

void TestTimeTip::position()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    // tipPosition is a free function of the available area and the window size; it does not need a
    // window.
    QCOMPARE(tipPosition(available, QSize(144, 95)), expected);
}

void TestTimeTip::windowAndControls()
{
    TimeTipWindow tip;
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    // At least as large as it always was, larger where its texts need it; not resizable.
    QVERIFY(tip.width() >= 144 && tip.height() >= 95);
    QCOMPARE(tip.minimumSize(), tip.maximumSize());
    const Qt::WindowFlags flags = tip.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    // A frameless tool window that stays on top, never takes focus, shows without activating and
    // deletes itself when closed.
    QCOMPARE(tip.windowType(), Qt::Tool);
    QVERIFY(tip.testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(tip.testAttribute(Qt::WA_DeleteOnClose));

    auto *tipFrame = part<QFrame>(&tip, "tipFrame");
    QVERIFY(tipFrame);
    // The frame covers the whole window, so a click on the background lands on the frame.
    QCOMPARE(tipFrame->geometry(), tip.rect());
    QCOMPARE(tipFrame->backgroundRole(), QPalette::ToolTipBase);
    QVERIFY(tipFrame->autoFillBackground());

    auto *iconLabel = part<QLabel>(&tip, "iconLabel");
    QCOMPARE(iconLabel->geometry(), QRect(QPoint(8, 8), QSize(27, 27)));
    QVERIFY(!iconLabel->pixmap().isNull());
    // deviceIndependentSize stays 27 × 27 whatever the screen's pixel ratio.
    QCOMPARE(iconLabel->pixmap().deviceIndependentSize(), QSizeF(27, 27));

    auto *captionLabel = part<QLabel>(&tip, "captionLabel");
    QCOMPARE(captionLabel->text(), QStringLiteral("Horavia Tips"));
    QCOMPARE(captionLabel->font(), QApplication::font());
    QVERIFY(captionLabel->alignment().testFlag(Qt::AlignHCenter));

    auto *timeLabel = part<QLabel>(&tip, "timeLabel");
    // The time stands larger than the desktop's font: 14.25 pt beside 9.
    QCOMPARE(timeLabel->font().family(), QApplication::font().family());
    // The time font scales with the application font: a 12 pt desktop font gives 12 × 14.25 / 9 =
    // 19 pt.
    QCOMPARE(timeLabel->font().pointSizeF(), QApplication::font().pointSizeF() * 14.25 / 9);
    QVERIFY(timeLabel->alignment().testFlag(Qt::AlignHCenter));

    QTimer *timer = closeTimer(&tip);
    QVERIFY(timer);
    // The five-second single-shot timer is already running once the window is shown.
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
}

void TestTimeTip::placedOnTheScreen()
{
    TimeTipWindow tip;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is already in place before it is shown, and showing it does not move it.
    QCOMPARE(tip.pos(), tipPosition(available, tip.size()));
    tip.show();
    QCOMPARE(tip.pos(), tipPosition(available, tip.size()));
}

void TestTimeTip::growsForALongTime()
{
    // A large desktop font and a time with a day period: the tip widens to show all of it,
    // and grows to the left and upwards from where it was placed.
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(normal.pointSizeF() * 2);
    // The large font is set only around construction and restored at once, so the window starts
    // out large while the later tests see the normal font.
    QApplication::setFont(large);
    TimeTipWindow tip;
    QApplication::setFont(normal);
    // Kept from deleting itself, because it lives on the stack.
    tip.setAttribute(Qt::WA_DeleteOnClose, false);
    tip.setTimeText(QStringLiteral("10:30:00"));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    const QRect placed = tip.geometry();

    tip.setTimeText(QStringLiteral("10:30:00 AM"));
    auto *timeLabel = part<QLabel>(&tip, "timeLabel");
    QVERIFY(tip.width() > placed.width());
    QVERIFY(timeLabel->width() >= timeLabel->sizeHint().width());
    QCOMPARE(tip.geometry().bottomRight(), placed.bottomRight());
    // Even after growing, the window keeps a fixed size.
    QCOMPARE(tip.minimumSize(), tip.maximumSize());
}

// An empty expected text means the tick is not due, so no window may appear.
void TestTimeTip::tickShowsTheTimeInTheUserFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("reading");
    QTest::addColumn<QString>("shown");

    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_GB half hour") << british << at(10, 30, 0) << QStringLiteral("10:30:00");
    QTest::newRow("en_GB full hour") << british << at(14, 0, 0) << QStringLiteral("14:00:00");
    // A time text ending in a day-period marker shows the tip as well.
    QTest::newRow("en_US morning") << american << at(10, 30, 0) << QStringLiteral("10:30:00 AM");
    QTest::newRow("en_US afternoon") << american << at(14, 0, 0) << QStringLiteral("2:00:00 PM");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << at(23, 30, 0)
                           << QStringLiteral("23:30:00");
    QTest::newRow("en_GB one second after") << british << at(10, 30, 1) << QString();
    QTest::newRow("en_US one second after") << american << at(10, 30, 1) << QString();
}

void TestTimeTip::tickShowsTheTimeInTheUserFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, reading);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);

    // Route::Window sends every tip to the window, leaving the notification service out.
    TimeTip timeTip(m_notifier, TimeTip::Route::Window);
    timeTip.tick(reading);
    if (shown.isEmpty()) {
        QVERIFY(!timeTip.window());
        return;
    }
    QVERIFY(timeTip.window());
    QVERIFY(timeTip.window()->isVisible());
    QCOMPARE(timeText(timeTip.window()), shown);
}

void TestTimeTip::lateTickShowsOnce()
{
    TimeTip timeTip(m_notifier, TimeTip::Route::Window);
    timeTip.tick(at(10, 29, 59));
    QVERIFY(!timeTip.window());

    // The tick comes three seconds late: the tip shows the time the tick reads.
    timeTip.tick(at(10, 30, 2));
    // Tracked with a QPointer so that closing, which deletes the window later, can be detected.
    QPointer<TimeTipWindow> tip = timeTip.window();
    QVERIFY(tip);
    QCOMPARE(timeText(tip), QStringLiteral("10:30:02"));

    // The same half hour again: not due, so the window and its text stay as they were.
    timeTip.tick(at(10, 30, 3));
    QCOMPARE(timeTip.window(), tip.data());
    QCOMPARE(timeText(tip), QStringLiteral("10:30:02"));

    // Gone before the next tick of the same second: no new tip either.
    tip->close();
    QTRY_VERIFY(!tip);
    // Once the window is deleted, window() no longer returns it, and a tick in a half hour already
    // shown opens no new one.
    timeTip.tick(at(10, 30, 3));
    QVERIFY(!timeTip.window());
}

void TestTimeTip::closesWhenCloseTimerFires()
{
    TimeTip timeTip(m_notifier, TimeTip::Route::Window);
    timeTip.showTimeTip(QTime(10, 30, 0));
    QPointer<TimeTipWindow> tip = timeTip.window();
    QVERIFY(tip && tip->isVisible());

    QTimer *timer = closeTimer(tip);
    // Invoking the timeout signal by name emits it at once, standing in for the five seconds
    // passing.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    // Right after the signal the window is hidden or already deleted; the deletion itself comes
    // later from the event loop, and the controller then forgets the window.
    QVERIFY(!tip || !tip->isVisible());
    QTRY_VERIFY(!tip);
    QVERIFY(!timeTip.window());
}

// Clicks anywhere on the tip close it, except on the icon.
void TestTimeTip::click_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");

    QTest::newRow("time") << QStringLiteral("timeLabel") << true;
    QTest::newRow("caption") << QStringLiteral("captionLabel") << true;
    QTest::newRow("background") << QStringLiteral("tipFrame") << true;
    QTest::newRow("icon") << QStringLiteral("iconLabel") << false;
}

void TestTimeTip::click()
{
    QFETCH(QString, target);
    QFETCH(bool, closes);

    TimeTip timeTip(m_notifier, TimeTip::Route::Window);
    timeTip.showTimeTip(QTime(10, 30, 0));
    QPointer<TimeTipWindow> tip = timeTip.window();
    QVERIFY(QTest::qWaitForWindowExposed(tip));

    auto *widget = tip->findChild<QWidget *>(target);
    QVERIFY(widget);
    // The frame is clicked in a corner, clear of the labels on it.
    const QPoint point = target == QLatin1String("tipFrame") ? QPoint(3, widget->height() - 3)
                                                             : widget->rect().center();
    // Makes sure the point is really over the target and not covered by another child; otherwise
    // the row would test the wrong widget.
    QCOMPARE(tip->childAt(widget->mapTo(tip.data(), point)), widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);

    if (closes) {
        QTRY_VERIFY(!tip);
    } else {
        // Runs any pending deleteLater now, so a deferred close would show up before the checks
        // that the tip is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tip);
        QVERIFY(tip->isVisible());
        // A click on the icon leaves the countdown running as well.
        QVERIFY(closeTimer(tip)->isActive());
    }
}

void TestTimeTip::secondShowOnlyRewritesTheTime()
{
    TimeTip timeTip(m_notifier, TimeTip::Route::Window);
    timeTip.showTimeTip(QTime(10, 30, 0));
    QPointer<TimeTipWindow> tip = timeTip.window();
    QVERIFY(tip);

    // Moved and with its timer held, the tip shows whether a second show restarts or moves it.
    const QPoint elsewhere = tip->pos() - QPoint(50, 60);
    tip->move(elsewhere);
    closeTimer(tip)->stop();

    // Two more shows: one in the same second and one at another time.
    timeTip.showTimeTip(QTime(10, 30, 0, 500));
    timeTip.showTimeTip(QTime(11, 0, 0));
    QCOMPARE(timeTip.window(), tip.data());
    // The second show reuses the window: no new timer is added, only the text changes, the window
    // is not moved, the stopped timer is not restarted, and only one tip window is visible.
    QCOMPARE(tip->findChildren<QTimer *>().size(), 1);
    QCOMPARE(timeText(tip), QStringLiteral("11:00:00"));
    QCOMPARE(tip->pos(), elsewhere);
    QVERIFY(!closeTimer(tip)->isActive());
    QCOMPARE(QApplication::topLevelWidgets().count(tip.data()), 1);
    int visibleTipWindows = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        visibleTipWindows += qobject_cast<TimeTipWindow *>(widget) && widget->isVisible() ? 1 : 0;
    QCOMPARE(visibleTipWindows, 1);
}

void TestTimeTip::showAfterClosingMakesANewTip()
{
    TimeTip timeTip(m_notifier, TimeTip::Route::Window);
    timeTip.showTimeTip(QTime(10, 30, 0));
    QPointer<TimeTipWindow> first = timeTip.window();
    // The first tip closes, but its deletion is still pending when the next show comes.
    QVERIFY(QMetaObject::invokeMethod(closeTimer(first), "timeout"));

    // Shown again before the closed tip is deleted: a new one, with its own five seconds.
    timeTip.showTimeTip(QTime(11, 0, 0));
    QVERIFY(timeTip.window());
    // A window that has already been closed is not reused, even before it is deleted.
    QVERIFY(timeTip.window() != first.data());
    QVERIFY(timeTip.window()->isVisible());
    QCOMPARE(timeText(timeTip.window()), QStringLiteral("11:00:00"));
    QVERIFY(closeTimer(timeTip.window())->isActive());
    QTRY_VERIFY(!first);
    // Deleting the old window later does not clear the controller's hold on the new one.
    QVERIFY(timeTip.window());
}

void TestTimeTip::controllerClosesItsTip()
{
    QPointer<TimeTipWindow> tip;
    {
        TimeTip timeTip(m_notifier, TimeTip::Route::Window);
        timeTip.showTimeTip(QTime(10, 30, 0));
        tip = timeTip.window();
        QVERIFY(tip);
    }
    // Checked with no event processing in between, so destroying the controller deletes its window
    // directly rather than through deleteLater.
    QVERIFY(!tip);
}

void TestTimeTip::notificationRoute_data()
{
    QTest::addColumn<bool>("serviceRunning");
    QTest::newRow("the service takes it") << true;
    QTest::newRow("no service: the window instead") << false;
}

void TestTimeTip::notificationRoute()
{
    QFETCH(bool, serviceRunning);
    // With the service marked not running, the tip must fall back to the window.
    m_notifier.isRunning = serviceRunning;

    TimeTip timeTip(m_notifier, TimeTip::Route::Notification);
    // A tick before the half hour, then one exactly on it.
    timeTip.tick(at(10, 29, 59));
    timeTip.tick(at(10, 30, 0));
    QVERIFY(!timeTip.window());
    if (serviceRunning) {
        QCOMPARE(m_notifier.sent.size(), 1u);
        QCOMPARE(m_notifier.sent[0].summary, QStringLiteral("Horavia Tips"));
        QCOMPARE(m_notifier.sent[0].body, QStringLiteral("10:30:00"));
        // The expiry matches the window's own five-second close timer.
        QCOMPARE(m_notifier.sent[0].expireMsecs, 5000);
        // Lets any queued reaction to the delivery run; a delivered notification must not bring up
        // a window as well.
        QCoreApplication::processEvents();
        QVERIFY(!timeTip.window());
    } else {
        QVERIFY(m_notifier.sent.empty());
        // The fallback window appears only after the event loop has run, so it is waited for.
        QTRY_VERIFY(timeTip.window());
        QVERIFY(timeTip.window()->isVisible());
        QCOMPARE(timeText(timeTip.window()), QStringLiteral("10:30:00"));
    }
    // The same half hour is not told twice.
    timeTip.tick(at(10, 30, 1));
    // 10:30:01 is not due, so the count stays at one sent notification, or none when the service
    // is off.
    QCOMPARE(m_notifier.sent.size(), serviceRunning ? 1u : 0u);
}

void TestTimeTip::undeliveredAfterTheTipIsGone()
{
    // The service is off and the controller is destroyed before the event loop runs, so any
    // fallback can only come after the tip is gone.
    m_notifier.isRunning = false;
    {
        TimeTip timeTip(m_notifier, TimeTip::Route::Notification);
        timeTip.showTimeTip(QTime(11, 0, 0));
    }
    // The failure comes to a tip that no longer exists: no window comes of it.
    QCoreApplication::processEvents();
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TimeTipWindow *>(widget) || !widget->isVisible());
}

// QTEST_MAIN creates a full application object, which the tip windows need.
QTEST_MAIN(TestTimeTip)
#include "tst_TimeTip.moc"
