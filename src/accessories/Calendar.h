// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDialog>

#include <memory>

namespace Ui {
class Calendar;
}

class SystemClock;

// The weekday name of a date in the language of the locale, in full.
QString WeekdayName(const QDate &date, const QLocale &locale);

// The Calendar window: a month calendar to browse, and under "Get Week" a date field with a
// box that names the date's weekday. It starts on today's date; "Close" destroys it. It
// reads and writes no settings.
class Calendar final : public QDialog
{
    Q_OBJECT

public:
    explicit Calendar(const SystemClock &clock, QWidget *parent = nullptr);
    ~Calendar() override;

private:
    void ShowWeekday(const QDate &date);
    void CentreMonthView();

    std::unique_ptr<Ui::Calendar> ui;
};
