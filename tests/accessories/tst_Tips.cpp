// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/TimeTip.h"
#include "accessories/Tips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The time tip window, its place and lifetime, and the controller the clock tick drives.
class TestTips : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void position_data();
    void position();
    void windowAndControls();
    void placedOnTheScreen();
    void tickShowsTheTimeInTheUserFormat_data();
    void tickShowsTheTimeInTheUserFormat();
    void lateTickShowsOnce();
    void closesWhenTimer1Fires();
    void click_data();
    void click();
    void secondShowOnlyRewritesTheTime();
    void showAfterClosingMakesANewTip();
    void controllerClosesItsTip();
};

namespace {

QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 3, 2), QTime(hour, minute, second), Qt::UTC);
}

template <typename T> T *part(QWidget *tips, const char *name)
{
    return tips->findChild<T *>(QString::fromLatin1(name));
}

QTimer *timer1(QWidget *tips)
{
    return tips->findChild<QTimer *>(QStringLiteral("Timer1"));
}

QString label2(QWidget *tips)
{
    return part<QLabel>(tips, "Label2")->text();
}

} // namespace

void TestTips::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestTips::position_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    // The window is 144 x 95; it keeps 13 pixels to the right and 40 to the bottom.
    QTest::newRow("panel at the bottom") << QRect(0, 0, 1920, 1040) << QPoint(1763, 905);
    QTest::newRow("panel at the top") << QRect(0, 32, 1280, 992) << QPoint(1123, 889);
    QTest::newRow("second screen, panel at the left")
        << QRect(1984, 0, 1216, 1200) << QPoint(3043, 1065);
}

void TestTips::position()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(TipPosition(available, QSize(144, 95)), expected);
}

void TestTips::windowAndControls()
{
    Tips tips;
    QCOMPARE(tips.size(), QSize(144, 95));
    QCOMPARE(tips.minimumSize(), tips.maximumSize());
    const Qt::WindowFlags flags = tips.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(tips.windowType(), Qt::Tool);
    QVERIFY(tips.testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(tips.testAttribute(Qt::WA_DeleteOnClose));

    auto *picture1 = part<QFrame>(&tips, "Picture1");
    QVERIFY(picture1);
    QCOMPARE(picture1->geometry(), QRect(0, 0, 144, 95));
    QCOMPARE(picture1->backgroundRole(), QPalette::ToolTipBase);
    QVERIFY(picture1->autoFillBackground());

    auto *image1 = part<QLabel>(&tips, "Image1");
    QCOMPARE(image1->geometry(), QRect(8, 8, 27, 27));
    QVERIFY(image1->hasScaledContents());
    QVERIFY(!image1->pixmap().isNull());

    auto *label1 = part<QLabel>(&tips, "Label1");
    QCOMPARE(label1->text(), QStringLiteral("Horavia Tips"));
    QCOMPARE(label1->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label1->font().pointSizeF(), 9.0);
    QVERIFY(label1->alignment().testFlag(Qt::AlignHCenter));

    auto *label2 = part<QLabel>(&tips, "Label2");
    QCOMPARE(label2->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label2->font().pointSizeF(), 14.25);
    QVERIFY(label2->alignment().testFlag(Qt::AlignHCenter));

    QTimer *timer = timer1(&tips);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
}

void TestTips::placedOnTheScreen()
{
    Tips tips;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(tips.pos(), TipPosition(available, tips.size()));
    tips.show();
    QCOMPARE(tips.pos(), TipPosition(available, tips.size()));
}

void TestTips::tickShowsTheTimeInTheUserFormat_data()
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

void TestTips::tickShowsTheTimeInTheUserFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, reading);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);

    TimeTip timeTip;
    timeTip.Tick(reading);
    if (shown.isEmpty()) {
        QVERIFY(!timeTip.window());
        return;
    }
    QVERIFY(timeTip.window());
    QVERIFY(timeTip.window()->isVisible());
    QCOMPARE(label2(timeTip.window()), shown);
}

void TestTips::lateTickShowsOnce()
{
    TimeTip timeTip;
    timeTip.Tick(at(10, 29, 59));
    QVERIFY(!timeTip.window());

    // The tick comes three seconds late: the tip shows the time the tick reads.
    timeTip.Tick(at(10, 30, 2));
    QPointer<Tips> tips = timeTip.window();
    QVERIFY(tips);
    QCOMPARE(label2(tips), QStringLiteral("10:30:02"));

    timeTip.Tick(at(10, 30, 3));
    QCOMPARE(timeTip.window(), tips.data());
    QCOMPARE(label2(tips), QStringLiteral("10:30:02"));

    // Gone before the next tick of the same second: no new tip either.
    tips->close();
    QTRY_VERIFY(!tips);
    timeTip.Tick(at(10, 30, 3));
    QVERIFY(!timeTip.window());
}

void TestTips::closesWhenTimer1Fires()
{
    TimeTip timeTip;
    timeTip.ShowTimeTip(QTime(10, 30, 0));
    QPointer<Tips> tips = timeTip.window();
    QVERIFY(tips && tips->isVisible());

    QTimer *timer = timer1(tips);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(!tips || !tips->isVisible());
    QTRY_VERIFY(!tips);
    QVERIFY(!timeTip.window());
}

void TestTips::click_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");

    QTest::newRow("time") << QStringLiteral("Label2") << true;
    QTest::newRow("caption") << QStringLiteral("Label1") << true;
    QTest::newRow("background") << QStringLiteral("Picture1") << true;
    QTest::newRow("picture") << QStringLiteral("Image1") << false;
}

void TestTips::click()
{
    QFETCH(QString, target);
    QFETCH(bool, closes);

    TimeTip timeTip;
    timeTip.ShowTimeTip(QTime(10, 30, 0));
    QPointer<Tips> tips = timeTip.window();
    QVERIFY(QTest::qWaitForWindowExposed(tips));

    auto *widget = tips->findChild<QWidget *>(target);
    QVERIFY(widget);
    // Picture1 is clicked in a corner, clear of the labels on it.
    const QPoint point = target == QLatin1String("Picture1") ? QPoint(3, widget->height() - 3)
                                                             : widget->rect().center();
    QCOMPARE(tips->childAt(widget->mapTo(tips.data(), point)), widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);

    if (closes) {
        QTRY_VERIFY(!tips);
    } else {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tips);
        QVERIFY(tips->isVisible());
        QVERIFY(timer1(tips)->isActive());
    }
}

void TestTips::secondShowOnlyRewritesTheTime()
{
    TimeTip timeTip;
    timeTip.ShowTimeTip(QTime(10, 30, 0));
    QPointer<Tips> tips = timeTip.window();
    QVERIFY(tips);

    // Moved and with its timer held, the tip shows whether a second show restarts or moves it.
    const QPoint elsewhere = tips->pos() - QPoint(50, 60);
    tips->move(elsewhere);
    timer1(tips)->stop();

    timeTip.ShowTimeTip(QTime(10, 30, 0, 500));
    timeTip.ShowTimeTip(QTime(11, 0, 0));
    QCOMPARE(timeTip.window(), tips.data());
    QCOMPARE(tips->findChildren<QTimer *>().size(), 1);
    QCOMPARE(label2(tips), QStringLiteral("11:00:00"));
    QCOMPARE(tips->pos(), elsewhere);
    QVERIFY(!timer1(tips)->isActive());
    QCOMPARE(QApplication::topLevelWidgets().count(tips.data()), 1);
    int visibleTips = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        visibleTips += qobject_cast<Tips *>(widget) && widget->isVisible() ? 1 : 0;
    QCOMPARE(visibleTips, 1);
}

void TestTips::showAfterClosingMakesANewTip()
{
    TimeTip timeTip;
    timeTip.ShowTimeTip(QTime(10, 30, 0));
    QPointer<Tips> first = timeTip.window();
    QVERIFY(QMetaObject::invokeMethod(timer1(first), "timeout"));

    // Shown again before the closed tip is deleted: a new one, with its own five seconds.
    timeTip.ShowTimeTip(QTime(11, 0, 0));
    QVERIFY(timeTip.window());
    QVERIFY(timeTip.window() != first.data());
    QVERIFY(timeTip.window()->isVisible());
    QCOMPARE(label2(timeTip.window()), QStringLiteral("11:00:00"));
    QVERIFY(timer1(timeTip.window())->isActive());
    QTRY_VERIFY(!first);
    QVERIFY(timeTip.window());
}

void TestTips::controllerClosesItsTip()
{
    QPointer<Tips> tips;
    {
        TimeTip timeTip;
        timeTip.ShowTimeTip(QTime(10, 30, 0));
        tips = timeTip.window();
        QVERIFY(tips);
    }
    QVERIFY(!tips);
}

QTEST_MAIN(TestTips)
#include "tst_Tips.moc"
