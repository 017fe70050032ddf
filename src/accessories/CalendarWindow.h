// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDialog>

#include <memory>

namespace Ui {
class CalendarWindow;
}

class SystemClock;

// The weekday name of a date in the language of the locale, in full.
QString weekdayName(const QDate &date, const QLocale &locale);

// The Calendar window: a month calendar to browse, and under "Get Week" a date field with a
// box that names the date's weekday. It starts on today's date; "Close" destroys it. It
// reads and writes no settings.
class CalendarWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit CalendarWindow(const SystemClock &clock, QWidget *parent = nullptr);
    ~CalendarWindow() override;

private:
    void showWeekday(const QDate &date);

    std::unique_ptr<Ui::CalendarWindow> ui;
};
