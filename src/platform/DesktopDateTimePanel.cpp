// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopDateTimePanel.h"

#include <QProcess>
#include <QStandardPaths>

QList<QStringList> DesktopDateTimePanel::candidates()
{
    return {
        {QStringLiteral("gnome-control-center"), QStringLiteral("datetime")},
        {QStringLiteral("systemsettings"), QStringLiteral("kcm_clock")},
        {QStringLiteral("kcmshell5"), QStringLiteral("clock")},
        {QStringLiteral("xfce4-datetime-settings")},
        {QStringLiteral("time-admin")},
    };
}

bool DesktopDateTimePanel::open()
{
    for (const QStringList &command : candidates()) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (!program.isEmpty())
            return QProcess::startDetached(program, command.mid(1));
    }
    return false;
}
