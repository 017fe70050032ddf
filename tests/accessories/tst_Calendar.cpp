// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/Calendar.h"

#include "FakeSystemClock.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The Calendar window: opens on today, names the weekday of the date field in the user's
// language, and leaves the date field alone when the month calendar is browsed.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndControls();
    void opensOnTheLocalDate();
    void weekday_data();
    void weekday();
    void dateChangeFromTheKeyboard();
    void choosingADayInTheMonthChangesNothingElse();
    void typedTextIsOverwrittenByTheNextChange();
    void monthCalendarCentred();
    void close_data();
    void close();

private:
    std::unique_ptr<FakeSystemClock> m_clock;
};

namespace {

template <typename T> T *control(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

QDateEdit *dtPicker(QWidget *window)
{
    return control<QDateEdit>(window, "DTPicker1");
}

QString text1(QWidget *window)
{
    return control<QLineEdit>(window, "Text1")->text();
}

} // namespace

void TestCalendar::init()
{
    m_clock = std::make_unique<FakeSystemClock>();
    m_clock->setLocal(2026, 3, 4, 9, 15, 0); // a Wednesday
}

void TestCalendar::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestCalendar::windowAndControls()
{
    Calendar calendar(*m_clock);
    QCOMPARE(calendar.windowTitle(), QStringLiteral(" Calendar"));
    QCOMPARE(calendar.size(), QSize(362, 244));
    QCOMPARE(calendar.minimumSize(), calendar.maximumSize());
    QVERIFY(!calendar.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!calendar.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!calendar.windowIcon().isNull());
    QVERIFY(!calendar.isModal());

    auto *picture1 = control<QFrame>(&calendar, "Picture1");
    QCOMPARE(picture1->geometry(), QRect(8, 10, 345, 163));
    QCOMPARE(picture1->backgroundRole(), QPalette::HighlightedText);
    auto *label1 = control<QLabel>(&calendar, "Label1");
    QCOMPARE(label1->parentWidget(), picture1);
    QCOMPARE(label1->backgroundRole(), QPalette::Highlight);
    QVERIFY(label1->autoFillBackground());
    QVERIFY(label1->text().isEmpty());
    auto *image1 = control<QLabel>(&calendar, "Image1");
    QVERIFY(image1->hasScaledContents());
    QVERIFY(!image1->pixmap().isNull());
    auto *picture2 = control<QFrame>(&calendar, "Picture2");
    QCOMPARE(picture2->parentWidget(), picture1);
    QCOMPARE(picture2->backgroundRole(), QPalette::Base);
    QCOMPARE(control<QCalendarWidget>(&calendar, "MonthView1")->parentWidget(), picture2);

    auto *frame1 = control<QGroupBox>(&calendar, "Frame1");
    QCOMPARE(frame1->title(), QStringLiteral("Get Week"));
    QCOMPARE(dtPicker(&calendar)->parentWidget(), frame1);
    auto *text1 = control<QLineEdit>(&calendar, "Text1");
    QCOMPARE(text1->parentWidget(), frame1);
    QVERIFY(text1->alignment().testFlag(Qt::AlignHCenter));
    auto *command1 = control<QPushButton>(&calendar, "Command1");
    QCOMPARE(command1->parentWidget(), frame1);
    QCOMPARE(command1->text(), QStringLiteral("Close"));
}

void TestCalendar::opensOnTheLocalDate()
{
    // Late in the evening east of UTC: the local date is a day ahead of the UTC date.
    m_clock->setUtcOffset(3 * 3600);
    m_clock->setLocal(2026, 3, 5, 1, 30, 0);
    QCOMPARE(m_clock->read().utc.date(), QDate(2026, 3, 4));

    Calendar calendar(*m_clock);
    QCOMPARE(dtPicker(&calendar)->date(), QDate(2026, 3, 5));
    QCOMPARE(text1(&calendar), QStringLiteral("Thursday"));
    auto *monthView = control<QCalendarWidget>(&calendar, "MonthView1");
    QCOMPARE(monthView->selectedDate(), QDate(2026, 3, 5));
    QCOMPARE(monthView->yearShown(), 2026);
    QCOMPARE(monthView->monthShown(), 3);
}

void TestCalendar::weekday_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale cn(QLocale::Chinese, QLocale::China);

    // en_US and zh_CN start their weeks on Sunday, de_DE and fr_FR on Monday.
    QTest::newRow("en_US Sunday") << us << QDate(2026, 3, 1) << QStringLiteral("Sunday");
    QTest::newRow("en_US Monday") << us << QDate(2026, 3, 2) << QStringLiteral("Monday");
    QTest::newRow("en_US Saturday") << us << QDate(2026, 3, 7) << QStringLiteral("Saturday");
    QTest::newRow("en_US leap day") << us << QDate(2024, 2, 29) << QStringLiteral("Thursday");
    QTest::newRow("de_DE Sunday") << de << QDate(2026, 3, 1) << QStringLiteral("Sonntag");
    QTest::newRow("de_DE Christmas") << de << QDate(2026, 12, 25) << QStringLiteral("Freitag");
    QTest::newRow("fr_FR Monday") << fr << QDate(2026, 3, 2) << QStringLiteral("lundi");
    QTest::newRow("fr_FR year 2000") << fr << QDate(2000, 1, 1) << QStringLiteral("samedi");
    QTest::newRow("zh_CN Sunday") << cn << QDate(2026, 3, 1) << QStringLiteral("星期日");
    QTest::newRow("zh_CN Wednesday") << cn << QDate(2026, 3, 4) << QStringLiteral("星期三");
}

void TestCalendar::weekday()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QLocale::setDefault(locale);

    // On opening.
    m_clock->setLocal(date.startOfDay(Qt::UTC));
    {
        Calendar calendar(*m_clock);
        QCOMPARE(control<QCalendarWidget>(&calendar, "MonthView1")->firstDayOfWeek(),
                 locale.firstDayOfWeek());
        QCOMPARE(text1(&calendar), name);
    }

    // On a change of the date field, coming from another weekday.
    m_clock->setLocal(date.addDays(3).startOfDay(Qt::UTC));
    Calendar calendar(*m_clock);
    QVERIFY(text1(&calendar) != name);
    dtPicker(&calendar)->setDate(date);
    QCOMPARE(text1(&calendar), name);
}

void TestCalendar::dateChangeFromTheKeyboard()
{
    Calendar calendar(*m_clock);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QDateEdit *picker = dtPicker(&calendar);
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(picker, Qt::Key_Up);
    QCOMPARE(picker->date(), QDate(2026, 3, 5));
    QCOMPARE(text1(&calendar), QStringLiteral("Thursday"));
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(text1(&calendar), QStringLiteral("Tuesday"));
}

void TestCalendar::choosingADayInTheMonthChangesNothingElse()
{
    Calendar calendar(*m_clock);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    auto *monthView = control<QCalendarWidget>(&calendar, "MonthView1");
    auto *grid = monthView->findChild<QTableView *>();
    QVERIFY(grid);

    // A cell in the fourth week of the grid, away from today's.
    const QModelIndex cell = grid->model()->index(4, 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QVERIFY(monthView->selectedDate() != QDate(2026, 3, 4));

    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(dtPicker(&calendar)->date(), QDate(2026, 3, 4));
    QCOMPARE(text1(&calendar), QStringLiteral("Wednesday"));
}

void TestCalendar::typedTextIsOverwrittenByTheNextChange()
{
    Calendar calendar(*m_clock);
    auto *text1Box = control<QLineEdit>(&calendar, "Text1");
    text1Box->selectAll();
    QTest::keyClicks(text1Box, QStringLiteral("Someday"));
    QCOMPARE(text1Box->text(), QStringLiteral("Someday"));
    QCOMPARE(dtPicker(&calendar)->date(), QDate(2026, 3, 4));

    dtPicker(&calendar)->setDate(QDate(2026, 3, 6));
    QCOMPARE(text1Box->text(), QStringLiteral("Friday"));
}

void TestCalendar::monthCalendarCentred()
{
    Calendar calendar(*m_clock);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    auto *monthView = control<QCalendarWidget>(&calendar, "MonthView1");
    const QRect inner = control<QFrame>(&calendar, "Picture2")->contentsRect();
    QVERIFY(monthView->width() <= inner.width());
    QVERIFY(monthView->geometry().bottom() <= inner.bottom());
    QCOMPARE(monthView->x(), inner.x() + (inner.width() - monthView->width()) / 2);
    QCOMPARE(monthView->y(), 8);
}

void TestCalendar::close_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << QStringLiteral("button");
    QTest::newRow("title-bar close") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

void TestCalendar::close()
{
    QFETCH(QString, how);
    QPointer<Calendar> calendar = new Calendar(*m_clock);
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar));

    if (how == QLatin1String("button"))
        QTest::mouseClick(control<QPushButton>(calendar, "Command1"), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        calendar->close();
    else
        QTest::keyClick(calendar, Qt::Key_Escape);
    QTRY_VERIFY(!calendar);
}

QTEST_MAIN(TestCalendar)
#include "tst_Calendar.moc"
