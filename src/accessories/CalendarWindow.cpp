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
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The side of the picture on the accent strip.
constexpr int PictureSide = 32;

// The width of the weekday box: room for the longest weekday name of the locale.
int weekdayBoxWidth(const QLineEdit &box, const QLocale &locale)
{
    int widest = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        widest = qMax(
            widest, box.fontMetrics().horizontalAdvance(locale.dayName(day, QLocale::LongFormat)));
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QSize text(widest + box.fontMetrics().averageCharWidth(), box.sizeHint().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width();
}

} // namespace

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
    setAttribute(Qt::WA_DeleteOnClose);

    setWindowIcon(programIcon(ProgramIcon::Calendar));
    showPicture(*ui->iconLabel, ProgramIcon::Calendar, PictureSide);

    // The strip down the left takes the highlight colour, the accent desktops give the frame
    // of the active window; the panel around it the highlighted-text colour.
    ui->calendarPanel->setBackgroundRole(QPalette::HighlightedText);
    ui->accentStrip->setBackgroundRole(QPalette::Highlight);
    ui->monthPanel->setBackgroundRole(QPalette::Base);
    ui->monthPanel->setForegroundRole(QPalette::Text);
    ui->weekdayEdit->setMinimumWidth(weekdayBoxWidth(*ui->weekdayEdit, QLocale()));

    connect(ui->dateEdit, &QDateEdit::dateChanged, this, &CalendarWindow::showWeekday);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);

    const QDate today = clock.read().local.date();
    ui->dateEdit->setDate(today);
    showWeekday(today);
    ui->monthCalendar->setSelectedDate(today);
    ui->monthCalendar->setCurrentPage(today.year(), today.month());
    // Close is the default button, for Enter; the focus starts on the calendar all the same.
    ui->monthCalendar->setFocus();
}

CalendarWindow::~CalendarWindow() = default;

void CalendarWindow::showWeekday(const QDate &date)
{
    ui->weekdayEdit->setText(weekdayName(date, QLocale()));
}
