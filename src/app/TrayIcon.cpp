// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrayIcon.h"

#include "app/ProductInfo.h"
#include "platform/ProgramIcons.h"
#include "platform/TrayHost.h"

#include <QMenu>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(const TrayHost &host, QObject *parent)
    : QObject(parent), m_host(host), m_menu(new QMenu), m_icon(new QSystemTrayIcon(this))
{
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    restoreAction = m_menu->addAction(tr("&Restore"));
    m_menu->addSeparator();
    adjustDateTimeAction = m_menu->addAction(tr("A&djust Date/Time..."));
    adjustFromInternetAction = m_menu->addAction(tr("Adjust From &Internet"));
    m_menu->addSeparator();
    alarmTimerAction = m_menu->addAction(tr("Alarm &Timer"));
    calendarAction = m_menu->addAction(tr("&Calendar..."));
    setUserClockAction = m_menu->addAction(tr("Set &User Clock..."));
    startAtLoginAction = m_menu->addAction(tr("Start at &Login"));
    startAtLoginAction->setCheckable(true);
    m_menu->addSeparator();
    QMenu *help = m_menu->addMenu(tr("&Help"));
    contentsAction = help->addAction(tr("&Contents"));
    help->addSeparator();
    homePageAction = help->addAction(tr("Horavia Home &Page"));
    aboutAction = help->addAction(tr("&About Horavia..."));
    m_menu->addSeparator();
    exitAction = m_menu->addAction(tr("E&xit"));

    m_icon->setIcon(programIcon(ProgramIcon::Horavia));
    m_icon->setToolTip(productTitle());
    m_icon->setContextMenu(m_menu);

    // Left clicks do nothing on hosts that report double-clicks; hosts that only report an
    // activation (StatusNotifier hosts) restore on it. The host is asked at the click, not at
    // start-up, where its question to the session bus would hold up the first paint.
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick ||
                    (reason == QSystemTrayIcon::Trigger && m_host.reportsActivationOnly()))
                    emit restoreRequested();
            });
}

TrayIcon::~TrayIcon()
{
    delete m_menu;
}

void TrayIcon::show()
{
    // Without a tray the icon would only wait for one (X11); elsewhere Qt's fallback, made
    // for X11, warns on every start.
    if (m_host.available() || m_host.docksLater())
        m_icon->show();
}

void TrayIcon::remove()
{
    m_icon->hide();
}

void TrayIcon::setNextAlarm(const QString &nextAlarm)
{
    const QString tip = nextAlarm.isEmpty() ? productTitle() : productTitle() + u'\n' + nextAlarm;
    if (m_icon->toolTip() != tip)
        m_icon->setToolTip(tip);
}

bool TrayIcon::isShown() const
{
    return m_icon->isVisible() && m_host.available();
}
