// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"

#include <QList>
#include <QString>

#include <optional>

class SettingsFile;
class SettingsSnapshot;

// The alarms of the settings file: slot n is the section "Alarm<n>" (Alarm1 ... Alarm20),
// with the keys ATime, ADays, AMessage, AWavFile, AExeFile and ACloseInfo. A slot is in use
// when its section holds ADays; its other keys do not count.
//
// The three action keys read the same way wherever an alarm is read, so the editor shows
// exactly what ringing will do: AWavFile and AExeFile are a switch digit followed by the
// sound file or command line ("0", "1", "1/home/me/bell.wav"), and the action is on when
// that first character is a digit other than 0; ACloseInfo is on when the number it starts
// with is not 0. A missing key, or one whose value does not read that way, is off.
//
// Two keys came later, so older files lack them: ARepeat ("1": repeat the sound until the
// notice is answered; missing: play it once) and ASnooze (the time a snoozed alarm rings
// again, written like ATime; missing, "0" or unreadable: not snoozed).
//
// The section "Alarm Options" holds what applies to every alarm: RingLimitMinutes (how long
// a repeating sound goes on; 5 when missing or unreadable) and SnoozeMinutes (the snooze
// length used last, 1 to 60; 10 when missing or unreadable).
class AlarmStore
{
public:
    static constexpr int DefaultRingLimitMinutes = 5;
    static constexpr int DefaultSnoozeMinutes = 10;
    static constexpr int ShortestSnoozeMinutes = 1;
    static constexpr int LongestSnoozeMinutes = 60;

    explicit AlarmStore(SettingsFile &file);

    // The settings section of a slot ("Alarm7").
    static QString section(AlarmSlot slot);
    // The section of the settings that apply to every alarm ("Alarm Options").
    static QString optionsSection();

    // Readings of one look at the file, for the tick, which reads it once.
    static std::optional<Alarm> alarmIn(const SettingsSnapshot &settings, AlarmSlot slot);
    // The slots in use, lowest first.
    static QList<AlarmSlot> slotsInUse(const SettingsSnapshot &settings);
    // The lowest slot not in use; none when all twenty are.
    static std::optional<AlarmSlot> freeSlot(const SettingsSnapshot &settings);
    static int ringLimitMinutes(const SettingsSnapshot &settings);
    static int snoozeMinutes(const SettingsSnapshot &settings);

    // The file as it is now.
    SettingsSnapshot read() const;
    std::optional<Alarm> read(AlarmSlot slot) const;

    // Writes every key of the alarm in one replacement of the file, so a kill in the middle
    // leaves the old alarm or the new one. False when the file could not be written.
    bool write(AlarmSlot slot, const Alarm &alarm);
    // Removes the slot's section, whatever it holds; without one the file stays as it was.
    bool remove(AlarmSlot slot);
    // Sets (or with none, clears) the snooze of the alarm in slot and changes nothing else;
    // a slot not in use stays empty (and that counts as done).
    bool writeSnooze(AlarmSlot slot, const std::optional<QDateTime> &until);
    // Remembers the snooze length for the next notice.
    bool writeSnoozeMinutes(int minutes);

    // Why the last write or removal failed.
    QString errorString() const;

private:
    SettingsFile &m_file;
};
