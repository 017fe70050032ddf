// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmRinger.h"

#include "alarm/AlarmNotice.h"
#include "alarm/AlarmStore.h"
#include "alarm/ShutdownCountdown.h"
#include "platform/DataFolder.h"
#include "platform/ProcessLauncher.h"
#include "platform/SoundPlayer.h"
#include "platform/WindowPlacement.h"
#include "settings/SettingsSnapshot.h"

#include <utility>

AlarmRinger::AlarmRinger(AlarmStore &store, const Platform &platform, QWidget *windowParent,
                         QObject *parent)
    : QObject(parent), m_store(store), m_platform(platform), m_windowParent(windowParent)
{
    connect(&m_platform.sound, &SoundPlayer::finished, this, &AlarmRinger::soundFinished);
}

AlarmRinger::~AlarmRinger()
{
    closeAll();
}

AlarmNotice *AlarmRinger::notice() const
{
    return m_notice;
}

ShutdownCountdown *AlarmRinger::countdown() const
{
    return m_countdown;
}

void AlarmRinger::ring(const std::vector<DueAlarm> &due, const SettingsSnapshot &settings)
{
    if (m_closed)
        return;
    for (const DueAlarm &alarm : due)
        m_waiting.push_back(alarm.slot);
    if (!m_sounding)
        ringWaiting(settings);
}

void AlarmRinger::ringWaiting(const SettingsSnapshot &settings)
{
    while (!m_waiting.empty() && !m_sounding && !m_closed) {
        const AlarmSlot slot = m_waiting.front();
        m_waiting.pop_front();
        // The whole alarm is read before anything happens: a Delete pressed during its
        // sound must not change what the rest of its ringing does.
        const std::optional<Alarm> alarm = AlarmStore::alarmIn(settings, slot);
        if (!alarm)
            continue; // deleted while an earlier alarm was ringing

        showNotice()->showAlarm(slot, alarm->message);
        if (alarm->playsSound) {
            m_sounding = alarm;
            m_platform.sound.play(alarm->soundFile.isEmpty()
                                      ? dataFile(QStringLiteral("Wav/Wav.WAV"))
                                      : alarm->soundFile);
            return; // the rest follows when the sound has finished
        }
        finishRinging(*alarm);
    }
}

void AlarmRinger::soundFinished()
{
    if (!m_sounding)
        return;
    const Alarm alarm = *std::exchange(m_sounding, std::nullopt);
    if (m_closed)
        return;
    finishRinging(alarm);
    // The sound took its time: what waits is read as the file is now.
    if (!m_waiting.empty())
        ringWaiting(m_store.read());
}

void AlarmRinger::finishRinging(const Alarm &alarm)
{
    if (alarm.runsProgram)
        m_platform.launcher.startDetached(alarm.commandLine); // a failure skips this step
    if (alarm.shutsDown)
        startShutdownCountdown();
}

AlarmNotice *AlarmRinger::showNotice()
{
    if (!m_notice) {
        m_notice = new AlarmNotice(m_windowParent);
        connect(m_notice, &AlarmNotice::answered, this, [this] {
            // The notice is closing: the next alarm gets a new one. An answer ends the
            // sound; the alarm's other steps follow.
            m_notice.clear();
            if (m_sounding)
                m_platform.sound.stop();
        });
        connect(m_notice, &AlarmNotice::modifyRequested, this, &AlarmRinger::modifyRequested);
        connect(m_notice, &AlarmNotice::deleteRequested, this, &AlarmRinger::deleteRequested);
        centreOnScreen(m_notice);
    }
    bringToFront(m_notice);
    return m_notice;
}

void AlarmRinger::startShutdownCountdown()
{
    if (m_countdown)
        return; // one countdown at a time; the running one goes on
    m_countdown = new ShutdownCountdown(m_platform.power, m_windowParent);
    connect(m_countdown, &QDialog::finished, this, [this] { m_countdown.clear(); });
    centreOnScreen(m_countdown);
    bringToFront(m_countdown);
}

void AlarmRinger::closeAll()
{
    m_closed = true;
    m_waiting.clear();
    if (m_sounding) {
        m_sounding.reset();
        m_platform.sound.stop();
    }
    if (m_countdown)
        m_countdown->reject();
    if (AlarmNotice *notice = m_notice)
        notice->reject();
}
