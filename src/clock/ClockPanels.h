// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockArithmetic.h"
#include "clock/PlaceZone.h"

#include <array>

class QFontMetrics;
class QGroupBox;
class QLabel;
class QLocale;

// The widgets of one world-clock panel: the frame whose caption is the city, and the
// date, time and weekday labels inside it.
struct ClockPanelView
{
    QGroupBox *frame = nullptr;
    QLabel *date = nullptr;
    QLabel *time = nullptr;
    QLabel *weekday = nullptr;
};

// Shows the four world clocks it is given in the main window's four panels.
class ClockPanels
{
public:
    ClockPanels(const ClockState &state, const std::array<ClockPanelView, WorldClockCount> &panels);

    // Shows clock n in panel n: its city as the caption and, when its time can be computed,
    // its date, time and weekday; otherwise the labels keep what they show. A clock with a
    // zone shows that zone's time at the readings' instant, daylight saving included.
    //
    // A stored clock whose offset cannot be read is shown with the offset of the stored clock
    // read before it, in this call or an earlier one (0 before any); built-in clocks are not
    // read from the file and leave that offset as it is.
    //
    // Each panel is named for screen readers by its city, time and weekday
    // ("London, 14:05:09, Sunday").
    void showClocks(const WorldClocks &clocks);

    // Keeps room in every panel's labels for the widest date, time and weekday the locale
    // can show in the given year (see widestShortDate() and the others).
    void reserveRoom(const QLocale &locale, int year);

private:
    void showClock(int index, const WorldClock &clock);

    const ClockState &m_state;
    std::array<ClockPanelView, WorldClockCount> m_panels;
    std::array<PlaceZone, WorldClockCount> m_zones; // each panel's zone, kept between ticks
    qint64 m_lastOffset = 0;
};

// The widest texts, as the font measures them, that the clock fields show in the locale: the
// short date over a week of each month of the year, the time over every hour of a day (with minutes
// and seconds of the widest digits), the weekday over a week.
QString widestShortDate(const QFontMetrics &metrics, const QLocale &locale, int year);
QString widestLongTime(const QFontMetrics &metrics, const QLocale &locale);
QString widestWeekday(const QFontMetrics &metrics, const QLocale &locale);

// Keeps room in the label for the text in its font, so that a shorter text leaves the label
// (and the window around it) the same size and the widest one is not cut off.
void reserveRoom(QLabel *label, const QString &widest);
