// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartAtLoginOffer.h"

#include "alarm/AlarmStore.h"

#include "platform/AutostartEntry.h"
#include "platform/MessageBox.h"
#include "settings/SettingsFile.h"

#include <QWidget>

namespace {

const QString OfferedKey = QStringLiteral("StartAtLoginOffered");

} // namespace

StartAtLoginOffer::StartAtLoginOffer(SettingsFile &settings, AutostartEntry &autostart,
                                     MessageBox &messages, QWidget *parent)
    : QObject(parent), m_settings(settings), m_autostart(autostart), m_messages(messages),
      m_parent(parent)
{}

void StartAtLoginOffer::alarmSaved(int alarmsBefore)
{
    if (alarmsBefore != 0 || m_autostart.isEnabled())
        return;
    // Any stored value means it was asked; only a missing key asks again.
    if (m_settings.read().value(AlarmStore::optionsSection(), OfferedKey))
        return;
    // Should the file refuse the write, the question comes again with the next first alarm.
    m_settings.write(AlarmStore::optionsSection(), {{OfferedKey, QStringLiteral("1")}});
    QPointer<StartAtLoginOffer> self(this);
    m_messages.question(m_parent, QStringLiteral("Horavia"),
                        tr("Alarms ring only while Horavia runs. Start it at login?"),
                        [self](bool yes) {
                            if (yes && self)
                                emit self->accepted();
                        });
}
