// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmStore.h"

#include "settings/SettingsFile.h"

namespace {

const QString TimeKey = QStringLiteral("ATime");
const QString DaysKey = QStringLiteral("ADays");
const QString MessageKey = QStringLiteral("AMessage");
const QString SoundKey = QStringLiteral("AWavFile");
const QString ProgramKey = QStringLiteral("AExeFile");
const QString ShutdownKey = QStringLiteral("ACloseInfo");
const QString RepeatKey = QStringLiteral("ARepeat");
const QString SnoozeKey = QStringLiteral("ASnooze");

const QString OptionsSection = QStringLiteral("Alarm Options");
const QString RingLimitKey = QStringLiteral("RingLimitMinutes");
const QString SnoozeMinutesKey = QStringLiteral("SnoozeMinutes");

const QString Off = QStringLiteral("0");
const QString On = QStringLiteral("1");

// A switch digit and what follows it: on when the first character is a digit 1 to 9.
bool switchedOn(const std::optional<QString> &value)
{
    return value && !value->isEmpty() && leadingNumber(value->left(1)) != 0;
}

QString switchedValue(bool on, const QString &rest)
{
    return on ? On + rest : Off;
}

// A whole number of minutes from first to last, or fallback.
int minutesIn(const std::optional<QString> &value, int first, int last, int fallback)
{
    bool ok = false;
    const int minutes = value ? value->trimmed().toInt(&ok) : 0;
    return ok && minutes >= first && minutes <= last ? minutes : fallback;
}

QString snoozeValue(const std::optional<QDateTime> &until)
{
    return until ? formatAlarmTime(*until) : Off;
}

} // namespace

AlarmStore::AlarmStore(SettingsFile &file) : m_file(file)
{}

QString AlarmStore::optionsSection()
{
    return OptionsSection;
}

QString AlarmStore::section(AlarmSlot slot)
{
    return QStringLiteral("Alarm%1").arg(slot);
}

std::optional<Alarm> AlarmStore::alarmIn(const SettingsSnapshot &settings, AlarmSlot slot)
{
    const QString name = section(slot);
    const std::optional<QString> days = settings.value(name, DaysKey);
    if (!days)
        return std::nullopt;

    Alarm alarm;
    alarm.days = *days;
    alarm.time = settings.value(name, TimeKey).value_or(QString());
    alarm.message = decodeAlarmMessage(settings.value(name, MessageKey).value_or(QString()));

    const std::optional<QString> sound = settings.value(name, SoundKey);
    alarm.playsSound = switchedOn(sound);
    if (alarm.playsSound)
        alarm.soundFile = sound->mid(1);

    const std::optional<QString> program = settings.value(name, ProgramKey);
    alarm.runsProgram = switchedOn(program);
    if (alarm.runsProgram)
        alarm.commandLine = program->mid(1);

    alarm.shutsDown = leadingNumber(settings.value(name, ShutdownKey).value_or(QString())) != 0;
    alarm.repeatsSound = switchedOn(settings.value(name, RepeatKey));
    if (const std::optional<QString> snooze = settings.value(name, SnoozeKey);
        snooze && *snooze != Off)
        alarm.snoozedUntil = parseAlarmTime(*snooze);
    return alarm;
}

QList<AlarmSlot> AlarmStore::slotsInUse(const SettingsSnapshot &settings)
{
    QList<AlarmSlot> inUse;
    for (AlarmSlot slot = FirstAlarmSlot; slot <= LastAlarmSlot; ++slot) {
        if (settings.contains(section(slot), DaysKey))
            inUse.append(slot);
    }
    return inUse;
}

std::optional<AlarmSlot> AlarmStore::freeSlot(const SettingsSnapshot &settings)
{
    for (AlarmSlot slot = FirstAlarmSlot; slot <= LastAlarmSlot; ++slot) {
        if (!settings.contains(section(slot), DaysKey))
            return slot;
    }
    return std::nullopt;
}

int AlarmStore::ringLimitMinutes(const SettingsSnapshot &settings)
{
    // A day at most: beyond that a number is a slip of the hand, not a wish.
    return minutesIn(settings.value(OptionsSection, RingLimitKey), 1, 24 * 60,
                     DefaultRingLimitMinutes);
}

int AlarmStore::snoozeMinutes(const SettingsSnapshot &settings)
{
    return minutesIn(settings.value(OptionsSection, SnoozeMinutesKey), ShortestSnoozeMinutes,
                     LongestSnoozeMinutes, DefaultSnoozeMinutes);
}

bool AlarmStore::writeSnoozeMinutes(int minutes)
{
    return m_file.write(OptionsSection, {{SnoozeMinutesKey, QString::number(minutes)}});
}

SettingsSnapshot AlarmStore::read() const
{
    return m_file.read();
}

std::optional<Alarm> AlarmStore::read(AlarmSlot slot) const
{
    return alarmIn(m_file.read(), slot);
}

bool AlarmStore::write(AlarmSlot slot, const Alarm &alarm)
{
    // The keys in the order they have always been written, so a new section reads the same.
    return m_file.write(
        section(slot),
        {
            {TimeKey, alarm.time},
            {DaysKey, alarm.days},
            {MessageKey, encodeAlarmMessage(alarm.message)},
            {SoundKey, switchedValue(alarm.playsSound, alarm.soundFile)},
            {ProgramKey,
             switchedValue(alarm.runsProgram && !alarm.commandLine.isEmpty(), alarm.commandLine)},
            {ShutdownKey, alarm.shutsDown ? On : Off},
            {RepeatKey, alarm.repeatsSound ? On : Off},
            {SnoozeKey, snoozeValue(alarm.snoozedUntil)},
        });
}

bool AlarmStore::writeSnooze(AlarmSlot slot, const std::optional<QDateTime> &until)
{
    if (!m_file.read().contains(section(slot), DaysKey))
        return true;
    return m_file.write(section(slot), {{SnoozeKey, snoozeValue(until)}});
}

bool AlarmStore::remove(AlarmSlot slot)
{
    return m_file.removeSection(section(slot));
}

QString AlarmStore::errorString() const
{
    return m_file.errorString();
}
