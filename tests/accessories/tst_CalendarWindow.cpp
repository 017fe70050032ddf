// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/CalendarWindow.h"

#include "FakeSystemClock.h"

#include <QAccessible>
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
class TestCalendarWindow : public QObject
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
    void keyboardAndScreenReader();
    void close_data();
    void close();

private:
    std::unique_ptr<FakeSystemClock> m_clock;
};

namespace {

// Looks the control up by object name anywhere beneath the window. qFatal ends the whole test run,
// not just the current test, so a renamed or missing object name is reported at once instead of
// surfacing later as a null dereference.
template <typename T> T *control(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

QDateEdit *dateEdit(QWidget *window)
{
    return control<QDateEdit>(window, "dateEdit");
}

QString weekdayText(QWidget *window)
{
    return control<QLineEdit>(window, "weekdayEdit")->text();
}

} // namespace

// Runs before every test function, so each test starts with a new clock on 4 March 2026 at 09:15
// local time; the fixed dates and weekday names the tests expect follow from this reading.
void TestCalendarWindow::init()
{
    m_clock = std::make_unique<FakeSystemClock>();
    m_clock->setLocal(2026, 3, 4, 9, 15, 0); // a Wednesday
}

// QLocale::setDefault is process-wide and weekday() changes it per row, so English (UK) is
// restored here for the tests that expect English weekday names such as "Wednesday".
void TestCalendarWindow::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestCalendarWindow::windowAndControls()
{
    // Every window in these tests receives the fixture's clock by reference, so it must not
    // outlive the test function.
    CalendarWindow calendar(*m_clock);
    // close() shows that the window deletes itself when closed; clearing the attribute keeps a
    // close of this stack object from deleting it a second time.
    calendar.setAttribute(Qt::WA_DeleteOnClose, false);
    calendar.show();
    // The checks below read window flags, geometry and child placement, so they wait until the
    // window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QCOMPARE(calendar.windowTitle(), QStringLiteral(" Calendar"));
    // It takes the size its layout needs and cannot be resized.
    QCOMPARE(calendar.minimumSize(), calendar.maximumSize());
    // No minimise or maximise buttons in the title bar.
    QVERIFY(!calendar.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!calendar.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!calendar.windowIcon().isNull());
    QVERIFY(!calendar.isModal());

    // The whole calendar area is one panel; the accent strip and the month panel must both be its
    // direct children.
    auto *calendarPanel = control<QFrame>(&calendar, "calendarPanel");
    QCOMPARE(calendarPanel->backgroundRole(), QPalette::HighlightedText);
    auto *accentStrip = control<QLabel>(&calendar, "accentStrip");
    QCOMPARE(accentStrip->parentWidget(), calendarPanel);
    QCOMPARE(accentStrip->backgroundRole(), QPalette::Highlight);
    QVERIFY(accentStrip->autoFillBackground());
    QVERIFY(accentStrip->text().isEmpty());
    auto *iconLabel = control<QLabel>(&calendar, "iconLabel");
    QVERIFY(!iconLabel->pixmap().isNull());
    // The picture lies on the accent strip.
    QVERIFY(accentStrip->geometry().contains(
        QRect(iconLabel->mapTo(calendarPanel, QPoint(0, 0)), iconLabel->size())));
    auto *monthPanel = control<QFrame>(&calendar, "monthPanel");
    QCOMPARE(monthPanel->parentWidget(), calendarPanel);
    QCOMPARE(monthPanel->backgroundRole(), QPalette::Base);
    // The month calendar sits inside the month panel, whose Base background sets it apart from the
    // surrounding panel.
    QCOMPARE(control<QCalendarWidget>(&calendar, "monthCalendar")->parentWidget(), monthPanel);

    // The date field, the weekday field and the Close button all belong to this one group box.
    auto *weekdayGroup = control<QGroupBox>(&calendar, "weekdayGroup");
    QCOMPARE(weekdayGroup->title(), QStringLiteral("Get Week"));
    QCOMPARE(dateEdit(&calendar)->parentWidget(), weekdayGroup);
    auto *weekdayEdit = control<QLineEdit>(&calendar, "weekdayEdit");
    QCOMPARE(weekdayEdit->parentWidget(), weekdayGroup);
    QVERIFY(weekdayEdit->alignment().testFlag(Qt::AlignHCenter));
    auto *closeButton = control<QPushButton>(&calendar, "closeButton");
    QCOMPARE(closeButton->parentWidget(), weekdayGroup);
    // The ampersand makes Alt+C the button's shortcut, which the "Alt+C" row of close() exercises.
    QCOMPARE(closeButton->text(), QStringLiteral("&Close"));
}

void TestCalendarWindow::opensOnTheLocalDate()
{
    // Late in the evening east of UTC: the local date is a day ahead of the UTC date.
    m_clock->setUtcOffset(3 * 3600);
    // 01:30 local at UTC+3 is 22:30 UTC on 4 March, as the next line confirms, so a window that
    // used the UTC date would open on the wrong day.
    m_clock->setLocal(2026, 3, 5, 1, 30, 0);
    QCOMPARE(m_clock->read().utc.date(), QDate(2026, 3, 4));

    CalendarWindow calendar(*m_clock);
    // The date field, the weekday text and the month calendar's selection and shown month must all
    // follow the local date.
    QCOMPARE(dateEdit(&calendar)->date(), QDate(2026, 3, 5));
    QCOMPARE(weekdayText(&calendar), QStringLiteral("Thursday"));
    auto *monthView = control<QCalendarWidget>(&calendar, "monthCalendar");
    QCOMPARE(monthView->selectedDate(), QDate(2026, 3, 5));
    QCOMPARE(monthView->yearShown(), 2026);
    QCOMPARE(monthView->monthShown(), 3);
}

// One row per locale and date. The rows cover both Sunday-first and Monday-first weeks, a leap
// day, a year boundary and non-Latin names, each paired with the weekday name expected in that
// locale.
void TestCalendarWindow::weekday_data()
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

void TestCalendarWindow::weekday()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    // Set before the window is built, so the window picks up this locale; cleanup() restores
    // English afterwards.
    QLocale::setDefault(locale);

    // On opening.
    m_clock->setLocal(date.startOfDay(Qt::UTC));
    {
        // Kept in its own scope so the first window is destroyed before the second one is built.
        CalendarWindow calendar(*m_clock);
        // The month calendar's week must start on the locale's own first day of the week.
        QCOMPARE(control<QCalendarWidget>(&calendar, "monthCalendar")->firstDayOfWeek(),
                 locale.firstDayOfWeek());
        QCOMPARE(weekdayText(&calendar), name);
    }

    // On a change of the date field, coming from another weekday.
    m_clock->setLocal(date.addDays(3).startOfDay(Qt::UTC));
    CalendarWindow calendar(*m_clock);
    // Confirms the name differs, so that the setDate below really has to change the text and
    // cannot pass by accident.
    QVERIFY(weekdayText(&calendar) != name);
    dateEdit(&calendar)->setDate(date);
    QCOMPARE(weekdayText(&calendar), name);
}

void TestCalendarWindow::dateChangeFromTheKeyboard()
{
    CalendarWindow calendar(*m_clock);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QDateEdit *picker = dateEdit(&calendar);
    // The key clicks only reach the day section if the field has focus and that section is
    // current; otherwise Up would step the month or the year.
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    // Up steps 4 March (Wednesday) to 5 March (Thursday). The two Downs then go back to 3 March,
    // which is a Tuesday.
    QTest::keyClick(picker, Qt::Key_Up);
    QCOMPARE(picker->date(), QDate(2026, 3, 5));
    QCOMPARE(weekdayText(&calendar), QStringLiteral("Thursday"));
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(weekdayText(&calendar), QStringLiteral("Tuesday"));
}

void TestCalendarWindow::choosingADayInTheMonthChangesNothingElse()
{
    CalendarWindow calendar(*m_clock);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    auto *monthView = control<QCalendarWidget>(&calendar, "monthCalendar");
    // The day grid of QCalendarWidget is an internal QTableView child; the clicks and keys go to
    // it directly.
    auto *grid = monthView->findChild<QTableView *>();
    QVERIFY(grid);

    // A cell in the fourth week of the grid, away from today's.
    const QModelIndex cell = grid->model()->index(4, 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    // Proves the click really moved the calendar's selection, so the checks after it mean
    // something.
    QVERIFY(monthView->selectedDate() != QDate(2026, 3, 4));

    // Also moves the selection from the keyboard, so both mouse and key browsing are covered.
    QTest::keyClick(grid, Qt::Key_Down);
    // The date field and the weekday text must still show the opening date, 4 March, a Wednesday:
    // browsing the month does not reach them.
    QCOMPARE(dateEdit(&calendar)->date(), QDate(2026, 3, 4));
    QCOMPARE(weekdayText(&calendar), QStringLiteral("Wednesday"));
}

void TestCalendarWindow::typedTextIsOverwrittenByTheNextChange()
{
    CalendarWindow calendar(*m_clock);
    auto *weekdayBox = control<QLineEdit>(&calendar, "weekdayEdit");
    // Selecting everything first makes the typed text replace "Wednesday" instead of being
    // inserted into it.
    weekdayBox->selectAll();
    QTest::keyClicks(weekdayBox, QStringLiteral("Someday"));
    QCOMPARE(weekdayBox->text(), QStringLiteral("Someday"));
    // The weekday field can be edited, but what is typed there does not change the date.
    QCOMPARE(dateEdit(&calendar)->date(), QDate(2026, 3, 4));

    // 6 March 2026 is a Friday, and the change replaces the typed text.
    dateEdit(&calendar)->setDate(QDate(2026, 3, 6));
    QCOMPARE(weekdayBox->text(), QStringLiteral("Friday"));
}

void TestCalendarWindow::monthCalendarCentred()
{
    CalendarWindow calendar(*m_clock);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    auto *monthView = control<QCalendarWidget>(&calendar, "monthCalendar");
    const QRect inner = control<QFrame>(&calendar, "monthPanel")->contentsRect();
    QVERIFY(monthView->width() <= inner.width());
    QVERIFY(monthView->geometry().bottom() <= inner.bottom());
    // Horizontal centring inside the panel's contents. With inner.x() = 2, an inner width of 300
    // and a calendar width of 250, the expected x is 2 + (300 − 250) / 2 = 27.
    QCOMPARE(monthView->x(), inner.x() + (inner.width() - monthView->width()) / 2);
    // The offset is in the month panel's coordinates, because that panel is the calendar's parent.
    QCOMPARE(monthView->y(), 8);
}

void TestCalendarWindow::keyboardAndScreenReader()
{
    CalendarWindow calendar(*m_clock);
    calendar.setAttribute(Qt::WA_DeleteOnClose, false);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));

    // Tab goes from the month calendar to the date, the weekday and Close.
    QStringList visited;
    QWidget *first = control<QCalendarWidget>(&calendar, "monthCalendar");
    QWidget *widget = first;
    // Walks the focus ring once, from the month calendar back to itself. Only widgets that accept
    // Tab focus are listed. Children that Qt creates inside composite widgets have names starting
    // with qt_ and are skipped, so a newly added focusable control would show up in the list and
    // fail the comparison.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().startsWith(u"qt_"))
            visited << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(visited, QStringList({"monthCalendar", "dateEdit", "weekdayEdit", "closeButton"}));

    // It opens with the focus on the month calendar.
    QVERIFY(first->hasFocus());

    // Every control without a text of its own has a name a screen reader speaks.
    for (const char *name : {"iconLabel", "dateEdit", "weekdayEdit"}) {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(control<QWidget>(&calendar, name));
        // queryAccessibleInterface may return null, so both a missing interface and an empty name
        // fail, with the control's name as the message.
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), name);
    }
}

// Five ways to close the window; each must end with the window deleted. "Enter" presses Return
// while the date field has focus, and "Alt+C" uses the Close button's shortcut.
void TestCalendarWindow::close_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << QStringLiteral("button");
    QTest::newRow("title-bar close") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("Enter") << QStringLiteral("enter");
    QTest::newRow("Alt+C") << QStringLiteral("alt+c");
}

void TestCalendarWindow::close()
{
    QFETCH(QString, how);
    // Created on the heap and watched through a QPointer, because closing deletes the window; the
    // pointer turns null once the deletion has happened.
    QPointer<CalendarWindow> calendar = new CalendarWindow(*m_clock);
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar));

    if (how == QLatin1String("button"))
        QTest::mouseClick(control<QPushButton>(calendar, "closeButton"), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        calendar->close();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(calendar, Qt::Key_Escape);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(dateEdit(calendar), Qt::Key_Return);
    else
        QTest::keyClick(calendar, Qt::Key_C, Qt::AltModifier); // clicks a moment later
    // Deletion on close goes through deleteLater, and the Alt+C click comes late, so QTRY_VERIFY
    // runs the event loop until the window is gone or the timeout ends the test with a failure.
    QTRY_VERIFY(!calendar);
}

// QTEST_MAIN creates a full application object, which the widgets need.
QTEST_MAIN(TestCalendarWindow)
#include "tst_CalendarWindow.moc"
