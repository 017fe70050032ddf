// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeServerSetting.h"

#include "settings/SettingsSnapshot.h"

namespace {

constexpr QStringView Section = u"Internet Time";
constexpr QStringView Key = u"Server";

} // namespace

TimeServer builtInTimeServer()
{
    return {QStringLiteral("129.6.15.28"), DaytimePort};
}

TimeServerSetting readTimeServerSetting(const SettingsSnapshot &settings)
{
    const std::optional<QString> text = settings.value(Section, Key);
    if (!text || text->trimmed().isEmpty())
        return {builtInTimeServer(), {}};
    return {parseTimeServer(*text), *text};
}
