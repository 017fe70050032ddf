// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/WorldClockStore.h"

#include "clock/PlaceZone.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSnapshot.h"
#include "worldclock/CityCatalogue.h"

namespace {

const QString Section = QStringLiteral("User Clock");

QString keyOf(int index)
{
    return QStringLiteral("Clock%1").arg(index + 1);
}

} // namespace

WorldClockStore::WorldClockStore(SettingsFile &file) : m_file(file)
{}

ChosenClocks WorldClockStore::builtInChoice()
{
    ChosenClocks clocks;
    for (int i = 0; i < WorldClockCount; ++i)
        clocks[i] = QString::fromLatin1(BuiltInClocks[i]);
    return clocks;
}

WorldClocks WorldClockStore::read(const SettingsSnapshot &settings) const
{
    WorldClocks clocks;
    for (int i = 0; i < WorldClockCount; ++i) {
        if (const std::optional<QString> stored = settings.value(Section, keyOf(i))) {
            clocks[i] = parseWorldClock(*stored);
        } else {
            clocks[i] = parseWorldClock(QString::fromLatin1(BuiltInClocks[i]));
            clocks[i].builtIn = true;
        }
        clocks[i].zone = zoneOf(clocks[i].text);
    }
    return clocks;
}

QByteArray WorldClockStore::zoneOf(QStringView text)
{
    if (QByteArray zone = catalogueZone(text); !zone.isEmpty())
        return zone;
    for (int i = 0; i < WorldClockCount; ++i) {
        if (isSameWorldClock(text, QLatin1StringView(BuiltInClocks[i])))
            return staticZoneId(BuiltInZones[i]);
    }
    return {};
}

bool WorldClockStore::write(const ChosenClocks &clocks)
{
    QList<SettingsEntry> entries;
    for (int i = 0; i < WorldClockCount; ++i) {
        if (clocks[i])
            entries.append({keyOf(i), *clocks[i]});
    }
    if (entries.isEmpty())
        return true;
    return m_file.write(Section, entries);
}

QString WorldClockStore::errorString() const
{
    return m_file.errorString();
}
