// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/TimeTip.h"

#include "clock/ClockArithmetic.h"

TimeTip::~TimeTip()
{
    delete m_tips.data();
}

void TimeTip::Tick(const QDateTime &localNow)
{
    if (m_check.IsDue(localNow))
        ShowTimeTip(localNow.time());
}

void TimeTip::ShowTimeTip(const QTime &now)
{
    // A tip that is closing has been told to go: make a new one.
    if (!m_tips || !m_tips->isVisible())
        m_tips = new Tips;
    m_tips->setTimeText(FormatLongTime(now));
    m_tips->show();
}
