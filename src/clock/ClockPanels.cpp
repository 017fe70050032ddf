// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockPanels.h"

#include <QGroupBox>
#include <QLabel>

namespace {

void setTextIfChanged(QLabel *label, const QString &text)
{
    // Setting an equal text still relayouts the label; skip it to keep the tick cheap.
    if (label->text() != text)
        label->setText(text);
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
    setTextIfChanged(panel.date, formatShortDate(*time, locale));
    setTextIfChanged(panel.time, formatLongTime(time->time(), locale));
    setTextIfChanged(panel.weekday, formatWeekday(time->date(), locale));
}
