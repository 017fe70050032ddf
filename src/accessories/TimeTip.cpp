// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/TimeTip.h"

#include "clock/ClockArithmetic.h"

TimeTip::~TimeTip()
{
    delete m_tipWindow.data();
}

void TimeTip::tick(const QDateTime &localNow)
{
    if (m_check.isDue(localNow))
        showTimeTip(localNow.time());
}

void TimeTip::showTimeTip(const QTime &now)
{
    // A tip that is closing has been told to go: make a new one.
    if (!m_tipWindow || !m_tipWindow->isVisible())
        m_tipWindow = new TimeTipWindow;
    m_tipWindow->setTimeText(formatLongTime(now));
    m_tipWindow->show();
}
