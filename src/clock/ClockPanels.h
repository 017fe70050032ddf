// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockArithmetic.h"

#include <array>

class QGroupBox;
class QLabel;

// The widgets of one world-clock panel: the frame whose caption is the city, and the
// date, time and weekday labels inside it.
struct ClockPanelView
{
    QGroupBox *frame = nullptr;
    QLabel *date = nullptr;
    QLabel *time = nullptr;
    QLabel *weekday = nullptr;
};

// Fills the four world-clock panels from the "User Clock" keys of the settings file,
// which are read again on every call.
class ClockPanels
{
public:
    ClockPanels(ClockState &state, const std::array<ClockPanelView, 4> &panels);

    // Fills panel n (1 to 4): its caption and, when its clock can be computed, its labels.
    void FillClockPanel(int n);

private:
    void showTime(const ClockPanelView &panel, const QDateTime &time);

    ClockState &m_state;
    std::array<ClockPanelView, 4> m_panels;
};
