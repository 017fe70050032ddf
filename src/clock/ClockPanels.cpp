// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockPanels.h"

#include "settings/Settings.h"

#include <QGroupBox>
#include <QLabel>

namespace {

const QString UserClockSection = QStringLiteral("User Clock");
const QString Unknown = QStringLiteral("unknown");

void setTextIfChanged(QLabel *label, const QString &text)
{
    // Setting an equal text still relayouts the label; skip it to keep the tick cheap.
    if (label->text() != text)
        label->setText(text);
}

} // namespace

ClockPanels::ClockPanels(ClockState &state, const std::array<ClockPanelView, 4> &panels)
    : m_state(state), m_panels(panels)
{}

void ClockPanels::FillClockPanel(int n)
{
    const ClockPanelView &panel = m_panels.at(n - 1);
    const QString value =
        ReadSetting(SettingsPath(), UserClockSection, QStringLiteral("Clock%1").arg(n));
    if (value != Unknown) {
        SplitClockSpec(m_state, value);
        if (panel.frame->title() != m_state.ClockCity)
            panel.frame->setTitle(m_state.ClockCity);
        if (const auto time = RemoteNow(m_state, m_state.ClockSign, m_state.ClockOffset))
            showTime(panel, *time);
        return;
    }
    const DefaultClock &builtIn = DefaultClocks.at(n - 1);
    const QString city = QString::fromLatin1(builtIn.city);
    if (panel.frame->title() != city)
        panel.frame->setTitle(city);
    showTime(panel, m_state.readings.local.addSecs(m_state.UtcMinusLocal + builtIn.offset));
}

void ClockPanels::showTime(const ClockPanelView &panel, const QDateTime &time)
{
    const QLocale locale;
    setTextIfChanged(panel.date, FormatShortDate(time, locale));
    setTextIfChanged(panel.time, FormatLongTime(time.time(), locale));
    setTextIfChanged(panel.weekday, FormatWeekday(time.date(), locale));
}
