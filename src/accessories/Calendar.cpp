// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/Calendar.h"
#include "ui_Calendar.h"

#include "platform/SystemClock.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

QString WeekdayName(const QDate &date, const QLocale &locale)
{
    // dayOfWeek counts from Monday whatever the locale's first day of the week is.
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

Calendar::Calendar(const SystemClock &clock, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Calendar>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);

    const QIcon icon(QStringLiteral(":/icons/calendar.svg"));
    setWindowIcon(icon);
    ui->Image1->setPixmap(icon.pixmap(QSize(64, 64)));

    // The strip down the left takes the highlight colour, the accent desktops give the frame
    // of the active window; the panel around it the highlighted-text colour.
    ui->Picture1->setBackgroundRole(QPalette::HighlightedText);
    ui->Label1->setBackgroundRole(QPalette::Highlight);
    ui->Picture2->setBackgroundRole(QPalette::Base);
    ui->Picture2->setForegroundRole(QPalette::Text);

    connect(ui->DTPicker1, &QDateEdit::dateChanged, this, &Calendar::ShowWeekday);
    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);

    const QDate today = clock.read().local.date();
    ui->DTPicker1->setDate(today);
    ShowWeekday(today);
    ui->MonthView1->setSelectedDate(today);
    ui->MonthView1->setCurrentPage(today.year(), today.month());
    CentreMonthView();
}

Calendar::~Calendar() = default;

void Calendar::ShowWeekday(const QDate &date)
{
    ui->Text1->setText(WeekdayName(date, QLocale()));
}

void Calendar::CentreMonthView()
{
    // The month calendar takes its natural size, as far as the panel has room for it, and
    // is centred across the panel; its top stays where it is.
    QCalendarWidget *monthView = ui->MonthView1;
    monthView->ensurePolished();
    const QRect inner = ui->Picture2->contentsRect();
    const QSize room(inner.width(), inner.y() + inner.height() - monthView->y());
    monthView->resize(monthView->sizeHint().boundedTo(room));
    monthView->move(inner.x() + (inner.width() - monthView->width()) / 2, monthView->y());
}
