// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/CalendarWindow.h"
#include "ui_CalendarWindow.h"

#include "platform/ProgramIcons.h"
#include "platform/SystemClock.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

QString weekdayName(const QDate &date, const QLocale &locale)
{
    // dayOfWeek counts from Monday whatever the locale's first day of the week is.
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

CalendarWindow::CalendarWindow(const SystemClock &clock, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::CalendarWindow>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);

    const QIcon icon = programIcon(ProgramIcon::Calendar);
    setWindowIcon(icon);
    // The picture's 32-pixel rendition (64 at 200 %); the label stretches it to its 29 x 31.
    ui->iconLabel->setPixmap(icon.pixmap(QSize(32, 32)));

    // The strip down the left takes the highlight colour, the accent desktops give the frame
    // of the active window; the panel around it the highlighted-text colour.
    ui->calendarPanel->setBackgroundRole(QPalette::HighlightedText);
    ui->accentStrip->setBackgroundRole(QPalette::Highlight);
    ui->monthPanel->setBackgroundRole(QPalette::Base);
    ui->monthPanel->setForegroundRole(QPalette::Text);

    connect(ui->dateEdit, &QDateEdit::dateChanged, this, &CalendarWindow::showWeekday);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);

    const QDate today = clock.read().local.date();
    ui->dateEdit->setDate(today);
    showWeekday(today);
    ui->monthCalendar->setSelectedDate(today);
    ui->monthCalendar->setCurrentPage(today.year(), today.month());
    centreMonthCalendar();
}

CalendarWindow::~CalendarWindow() = default;

void CalendarWindow::showWeekday(const QDate &date)
{
    ui->weekdayEdit->setText(weekdayName(date, QLocale()));
}

void CalendarWindow::centreMonthCalendar()
{
    // The month calendar takes its natural size, as far as the panel has room for it, and
    // is centred across the panel; its top stays where it is.
    QCalendarWidget *monthCalendar = ui->monthCalendar;
    monthCalendar->ensurePolished();
    const QRect inner = ui->monthPanel->contentsRect();
    const QSize room(inner.width(), inner.y() + inner.height() - monthCalendar->y());
    monthCalendar->resize(monthCalendar->sizeHint().boundedTo(room));
    monthCalendar->move(inner.x() + (inner.width() - monthCalendar->width()) / 2,
                        monthCalendar->y());
}
