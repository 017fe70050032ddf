// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/LastCheckFile.h"

#include "alarm/Alarm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

LastCheckFile::LastCheckFile(QString path) : m_path(std::move(path))
{}

QString LastCheckFile::defaultPath()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateHome.isEmpty() || !QDir::isAbsolutePath(stateHome))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + QStringLiteral("/horavia/last-check");
}

std::optional<QDateTime> LastCheckFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Written like an alarm's time, so read the same way.
    return parseAlarmTime(QString::fromLatin1(file.read(64)), QLocale::c());
}

bool LastCheckFile::write(const QDateTime &lastCheck)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(formatAlarmTime(lastCheck).toLatin1() + '\n');
    return file.commit();
}
