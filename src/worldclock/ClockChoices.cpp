// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockChoices.h"

#include "settings/Settings.h"

namespace {

QString clockName(int index)
{
    return QStringLiteral("Clock%1").arg(index + 1);
}

} // namespace

QList<ClockSetting> SaveSettings(const ClockSelection &selection)
{
    QList<ClockSetting> settings;
    for (int i = 0; i < ClockCount; ++i) {
        if (selection[i])
            settings.append({clockName(i), *selection[i]});
    }
    return settings;
}

QList<ClockSetting> DefaultSettings()
{
    QList<ClockSetting> settings;
    for (int i = 0; i < ClockCount; ++i)
        settings.append({clockName(i), QString::fromLatin1(DefaultClockSpecs[i])});
    return settings;
}

void StoreClockSettings(const QString &settingsFile, const QList<ClockSetting> &settings)
{
    const QString section = QString::fromLatin1(UserClockSection);
    for (const ClockSetting &setting : settings)
        WriteSetting(settingsFile, section, setting.name, setting.clockSpec);
}
