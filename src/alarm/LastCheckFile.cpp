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

std::optional<ClockReadings> LastCheckFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Written like an alarm's time, so read the same way.
    const QString text = QString::fromLatin1(file.read(128));
    const std::optional<QDateTime> local = parseAlarmTime(text.section(u'\n', 0, 0), QLocale::c());
    if (!local)
        return std::nullopt;
    const std::optional<QDateTime> utc = parseAlarmTime(text.section(u'\n', 1, 1), QLocale::c());
    return ClockReadings{utc.value_or(QDateTime()), *local};
}

bool LastCheckFile::write(const ClockReadings &lastCheck)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = formatAlarmTime(lastCheck.local).toLatin1() + '\n';
    if (lastCheck.utc.isValid())
        text += formatAlarmTime(lastCheck.utc).toLatin1() + '\n';
    file.write(text);
    return file.commit();
}
