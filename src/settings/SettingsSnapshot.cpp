// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsSnapshot.h"

#include "settings/ProfileText.h"

#include <utility>

namespace {

// What a value reads as when it was never set; the file format has no other way to say it.
constexpr QByteArrayView NoValue("unknown");

} // namespace

SettingsSnapshot::SettingsSnapshot(QByteArray text, Status status)
    : m_text(std::move(text)), m_status(status)
{}

std::optional<QString> SettingsSnapshot::value(QStringView section, QStringView key) const
{
    const std::optional<QByteArrayView> stored =
        ProfileText::findValue(m_text, section.toUtf8(), key.toUtf8());
    if (!stored || *stored == NoValue)
        return std::nullopt;
    return QString::fromUtf8(*stored);
}
