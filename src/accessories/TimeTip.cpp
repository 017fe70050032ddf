// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/TimeTip.h"

#include "clock/ClockArithmetic.h"
#include "platform/DesktopNotifier.h"

TimeTip::TimeTip(DesktopNotifier &notifier, Route route) : m_notifier(notifier), m_route(route)
{}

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
    const QString timeText = formatLongTime(now);
    if (m_route == Route::Window) {
        showWindow(timeText);
        return;
    }
    m_notifier.notify(TimeTipWindow::tr("Horavia Tips"), timeText, TimeTipWindow::LifetimeMsecs,
                      [self = std::weak_ptr<TimeTip *>(m_self), timeText] {
                          if (const std::shared_ptr<TimeTip *> tip = self.lock())
                              (*tip)->showWindow(timeText);
                      });
}

void TimeTip::showWindow(const QString &timeText)
{
    // A tip that is closing has been told to go: make a new one.
    if (!m_tipWindow || !m_tipWindow->isVisible())
        m_tipWindow = new TimeTipWindow;
    m_tipWindow->setTimeText(timeText);
    m_tipWindow->show();
}
