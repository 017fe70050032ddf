// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockPanels.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

namespace {

void setTextIfChanged(QLabel *label, const QString &text)
{
    // Setting an equal text still relayouts the label; skip it to keep the tick cheap.
    if (label->text() != text)
        label->setText(text);
}

// The width QLabel asks for a line of plain text in the font.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextExpandTabs, text)
        .width();
}

template <typename Texts> QString widest(const QFontMetrics &metrics, const Texts &texts)
{
    QString result;
    int resultWidth = -1;
    for (const QString &text : texts) {
        // The advance picks the widest quickly; the room itself is measured as a label
        // lays its text out (textWidth).
        const int width = metrics.horizontalAdvance(text);
        if (width > resultWidth) {
            result = text;
            resultWidth = width;
        }
    }
    return result;
}

// The value from 0 to limit - 1 whose two digits are the widest in the font.
int widestTwoDigits(const QFontMetrics &metrics, const QLocale &locale, int limit)
{
    QStringList tens;
    QStringList units;
    for (int digit = 0; digit < 10; ++digit) {
        units << locale.toString(digit);
        if (digit * 10 < limit)
            tens << locale.toString(digit);
    }
    return int(tens.indexOf(widest(metrics, tens))) * 10 +
           int(units.indexOf(widest(metrics, units)));
}

} // namespace

ClockPanels::ClockPanels(const ClockState &state,
                         const std::array<ClockPanelView, WorldClockCount> &panels)
    : m_state(state), m_panels(panels)
{}

void ClockPanels::showClocks(const WorldClocks &clocks)
{
    for (int i = 0; i < WorldClockCount; ++i)
        showClock(i, clocks[i]);
}

void ClockPanels::showClock(int index, const WorldClock &clock)
{
    const ClockPanelView &panel = m_panels[index];
    if (clock.offset && !clock.builtIn)
        m_lastOffset = *clock.offset;
    if (panel.frame->title() != clock.city)
        panel.frame->setTitle(clock.city);

    const auto time = placeNow(m_state, m_zones[index], clock.zone, clock.sign,
                               clock.offset.value_or(m_lastOffset));
    if (!time)
        return;
    const QLocale locale;
    const QString timeText = formatLongTime(time->time(), locale);
    const QString weekday = formatWeekday(time->date(), locale);
    setTextIfChanged(panel.date, formatShortDate(*time, locale));
    setTextIfChanged(panel.time, timeText);
    setTextIfChanged(panel.weekday, weekday);
    const QString name =
        QCoreApplication::translate("ClockPanels", "%1, %2, %3").arg(clock.city, timeText, weekday);
    if (panel.frame->accessibleName() != name)
        panel.frame->setAccessibleName(name);
}

void ClockPanels::reserveRoom(const QLocale &locale, int year)
{
    const ClockPanelView &first = m_panels.front();
    const QString date = widestShortDate(first.date->fontMetrics(), locale, year);
    const QString time = widestLongTime(first.time->fontMetrics(), locale);
    const QString weekday = widestWeekday(first.weekday->fontMetrics(), locale);
    for (const ClockPanelView &panel : m_panels) {
        ::reserveRoom(panel.date, date);
        ::reserveRoom(panel.time, time);
        ::reserveRoom(panel.weekday, weekday);
    }
}

QString widestShortDate(const QFontMetrics &metrics, const QLocale &locale, int year)
{
    // A date is as wide as its parts: the day's digits, the month and, in some formats, the
    // weekday. Days 22 to 28 have two digits, come in every month and fall on every weekday,
    // so these 84 dates hold the widest of the year's 365 in a font whose digits are all one
    // width, as those of desktop fonts are. The window is built with this at start-up.
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day)
            dates << formatShortDate(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC),
                                     locale);
    }
    return widest(metrics, dates);
}

QString widestLongTime(const QFontMetrics &metrics, const QLocale &locale)
{
    const int minute = widestTwoDigits(metrics, locale, 60);
    QStringList times;
    for (int hour = 0; hour < 24; ++hour)
        times << formatLongTime(QTime(hour, minute, minute), locale);
    return widest(metrics, times);
}

QString widestWeekday(const QFontMetrics &metrics, const QLocale &locale)
{
    QStringList days;
    const QDate monday(2024, 1, 1);
    for (int day = 0; day < 7; ++day)
        days << formatWeekday(monday.addDays(day), locale);
    return widest(metrics, days);
}

void reserveRoom(QLabel *label, const QString &widest)
{
    const QMargins margins = label->contentsMargins();
    label->setMinimumWidth(textWidth(label->fontMetrics(), widest) + margins.left() +
                           margins.right() + 2 * label->margin());
}
