// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;
class TrayHost;

// The notification-area icon with its tip and its menu trayMenu.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(const TrayHost &host, QObject *parent = nullptr);
    ~TrayIcon() override;

    void show();
    void remove();
    // True while the icon is shown in a tray that the desktop really has.
    bool isShown() const;
    // The tip: the product title, and below it nextAlarm when it is not empty.
    void setNextAlarm(const QString &nextAlarm);

    QMenu *menu() const { return m_menu; }
    QSystemTrayIcon *icon() const { return m_icon; }

    QAction *restoreAction = nullptr;
    QAction *adjustDateTimeAction = nullptr;
    QAction *adjustFromInternetAction = nullptr;
    QAction *alarmTimerAction = nullptr;
    QAction *calendarAction = nullptr;
    QAction *setUserClockAction = nullptr;
    QAction *startAtLoginAction = nullptr; // checkable
    QAction *contentsAction = nullptr;
    QAction *homePageAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *exitAction = nullptr;

signals:
    // A double-click on the icon, or the tray host's own activation.
    void restoreRequested();

private:
    const TrayHost &m_host;
    QMenu *m_menu;
    QSystemTrayIcon *m_icon;
};
