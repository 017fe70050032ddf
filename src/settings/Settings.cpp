// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "settings/ProfileText.h"
#include "settings/SettingsFile.h"

namespace {

const QString NotSet = QStringLiteral("unknown");

// A read gives at most this many bytes of a value.
constexpr qsizetype MaxValueBytes = 999;

} // namespace

QString SettingsPath()
{
    return SettingsFile::defaultPath();
}

QString ReadSetting(const QString &file, const QString &section, const QString &key)
{
    const SettingsSnapshot settings = SettingsFile(file).read();
    const std::optional<QByteArrayView> value =
        ProfileText::findValue(settings.text(), section.toUtf8(), key.toUtf8());
    if (!value)
        return NotSet;
    return QString::fromUtf8(ProfileText::utf8Prefix(*value, MaxValueBytes));
}

void WriteSetting(const QString &file, const QString &section, const QString &key,
                  const QString &value)
{
    SettingsFile(file).write(section, {{key, value}});
}

void DeleteSection(const QString &file, const QString &section)
{
    SettingsFile(file).removeSection(section);
}
