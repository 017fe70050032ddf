// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmRinger.h"

#include "alarm/AlarmStore.h"
#include "alarm/ShutdownCountdown.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/ProcessLauncher.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemClock.h"
#include "platform/WindowPlacement.h"
#include "settings/SettingsSnapshot.h"

#include <QPoint>

#include <algorithm>
#include <utility>

namespace {

// Each notice opens this far below and right of the one before, so none hides another
// exactly; after a few steps they start again from the middle.
constexpr int NoticeStep = 24;
constexpr int NoticeSteps = 8;

} // namespace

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

QList<AlarmNotice *> AlarmRinger::notices() const
{
    QList<AlarmNotice *> open;
    for (const QPointer<AlarmNotice> &notice : m_notices) {
        if (notice)
            open.append(notice);
    }
    return open;
}

AlarmNotice *AlarmRinger::notice() const
{
    const QList<AlarmNotice *> open = notices();
    return open.isEmpty() ? nullptr : open.last();
}

ShutdownCountdown *AlarmRinger::countdown() const
{
    return m_countdown;
}

void AlarmRinger::ring(const std::vector<DueAlarm> &due, const SettingsSnapshot &settings)
{
    if (m_closed)
        return;
    if (m_sounding && m_sounding->alarm.repeatsSound && !withinRingLimit(m_sounding))
        m_platform.sound.stop(); // the last round; the notice stays open
    for (const DueAlarm &alarm : due) {
        if (const std::optional<Alarm> read = AlarmStore::alarmIn(settings, alarm.slot))
            startRinging(alarm.slot, *read, settings);
    }
    playNextSound();
}

void AlarmRinger::startRinging(AlarmSlot slot, const Alarm &alarm, const SettingsSnapshot &settings)
{
    auto owned = std::make_unique<Ringing>();
    Ringing *ringing = owned.get();
    ringing->slot = slot;
    ringing->alarm = alarm;
    ringing->started = m_platform.clock.read().utc;
    ringing->ringLimitMinutes = AlarmStore::ringLimitMinutes(settings);
    if (const std::optional<QDateTime> before = m_finishedBeforeSnooze.take(slot))
        ringing->finished = before == alarm.snoozedUntil; // not when edited meanwhile
    m_ringing.push_back(std::move(owned));

    ringing->notice = showNotice(ringing, AlarmStore::snoozeMinutes(settings));
    if (alarm.playsSound)
        m_soundTurns.push_back(ringing);
    else
        finishRinging(ringing);
}

void AlarmRinger::playNextSound()
{
    while (!m_sounding && !m_closed && !m_soundTurns.empty()) {
        Ringing *ringing = m_soundTurns.front();
        m_soundTurns.pop_front();
        if (ringing->alarm.repeatsSound && !withinRingLimit(ringing)) {
            forgetIfDone(ringing);
            continue;
        }
        // Deleted (by hand, or in the editor) while it waited: the rest of it is dropped.
        if (!m_store.read(ringing->slot)) {
            ringing->finished = true;
            forgetIfDone(ringing);
            continue;
        }
        m_sounding = ringing;
        m_platform.sound.play(ringing->alarm.soundFile.isEmpty()
                                  ? dataFile(QStringLiteral("Wav/Wav.WAV"))
                                  : ringing->alarm.soundFile);
    }
}

void AlarmRinger::soundFinished()
{
    Ringing *ringing = std::exchange(m_sounding, nullptr);
    if (!ringing || m_closed)
        return;
    if (!ringing->alarm.repeatsSound) {
        if (!ringing->snoozed)
            finishRinging(ringing);
    } else if (!ringing->answered && withinRingLimit(ringing)) {
        m_soundTurns.push_back(ringing); // another round, after the other alarms' sounds
    }
    forgetIfDone(ringing);
    playNextSound();
}

void AlarmRinger::noticeAnswered(Ringing *ringing, AlarmNotice::Answer answer)
{
    if (m_closed)
        return;
    ringing->answered = true;
    if (answer == AlarmNotice::Answer::Snooze) {
        ringing->snoozed = true;
        snooze(ringing, ringing->notice ? ringing->notice->snoozeMinutes()
                                        : AlarmStore::DefaultSnoozeMinutes);
    } else if (ringing->alarm.snoozedUntil) {
        // The snoozed ring is answered: the snooze is over.
        if (m_store.writeSnooze(ringing->slot, std::nullopt))
            emit snoozesChanged();
    }
    // The notice is closing: it counts as open no more, though deleted only later.
    m_notices.removeAll(ringing->notice);
    ringing->notice.clear();

    // An answer ends the sound; for an alarm that plays once, its other steps follow.
    if (m_sounding == ringing) {
        m_platform.sound.stop();
    } else if (const auto waiting = std::find(m_soundTurns.begin(), m_soundTurns.end(), ringing);
               waiting != m_soundTurns.end()) {
        m_soundTurns.erase(waiting);
        if (!ringing->alarm.repeatsSound && !ringing->snoozed)
            finishRinging(ringing);
    }
    if (ringing->alarm.repeatsSound && answer == AlarmNotice::Answer::Accept)
        finishRinging(ringing);
    forgetIfDone(ringing);
}

void AlarmRinger::snooze(Ringing *ringing, int minutes)
{
    // Real minutes: a snooze over a change of daylight saving still lasts as long.
    const QDateTime until =
        m_platform.clock.localAt(m_platform.clock.read().utc.addSecs(qint64(minutes) * 60));
    if (!m_store.writeSnooze(ringing->slot, until) || !m_store.writeSnoozeMinutes(minutes)) {
        m_platform.messages.warning(
            m_windowParent, QStringLiteral("Horavia"),
            tr("The alarm could not be snoozed: %1").arg(m_store.errorString()));
        return;
    }
    if (ringing->finished)
        m_finishedBeforeSnooze.insert(ringing->slot, until);
    else
        m_finishedBeforeSnooze.remove(ringing->slot);
    emit snoozesChanged();
}

void AlarmRinger::finishRinging(Ringing *ringing)
{
    if (ringing->finished)
        return;
    ringing->finished = true;
    const Alarm &alarm = ringing->alarm;
    if (alarm.runsProgram) {
        QString whyNot;
        if (!m_platform.launcher.startDetached(alarm.commandLine, whyNot)) {
            // Said in the alarm's notice, or on its own when that is closed.
            if (ringing->notice)
                ringing->notice->showProgramFailure(whyNot);
            else
                m_platform.messages.warning(m_windowParent, QStringLiteral("Horavia"),
                                            tr("The program could not be started: %1").arg(whyNot));
        }
    }
    if (alarm.shutsDown)
        startShutdownCountdown();
}

bool AlarmRinger::withinRingLimit(const Ringing *ringing) const
{
    return m_platform.clock.read().utc < ringing->started.addSecs(ringing->ringLimitMinutes * 60);
}

void AlarmRinger::forgetIfDone(Ringing *ringing)
{
    if (ringing->notice || m_sounding == ringing ||
        std::find(m_soundTurns.begin(), m_soundTurns.end(), ringing) != m_soundTurns.end())
        return;
    std::erase_if(m_ringing, [ringing](const auto &owned) { return owned.get() == ringing; });
}

AlarmNotice *AlarmRinger::showNotice(Ringing *ringing, int snoozeMinutes)
{
    auto *notice = new AlarmNotice(m_windowParent);
    notice->showAlarm(ringing->slot, ringing->alarm.message);
    notice->setSnoozeMinutes(snoozeMinutes);
    connect(notice, &AlarmNotice::answered, this,
            [this, ringing](AlarmNotice::Answer answer) { noticeAnswered(ringing, answer); });
    connect(notice, &AlarmNotice::modifyRequested, this, &AlarmRinger::modifyRequested);
    connect(notice, &AlarmNotice::deleteRequested, this, &AlarmRinger::deleteRequested);

    m_notices.removeAll(nullptr);
    centreOnScreen(notice);
    const int step = int(m_notices.size() % NoticeSteps) * NoticeStep;
    notice->move(notice->pos() + QPoint(step, step));
    m_notices.append(notice);
    // In front, but without the keyboard: keys typed elsewhere must not answer it.
    notice->show();
    notice->raise();
    return notice;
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
    m_soundTurns.clear();
    if (std::exchange(m_sounding, nullptr))
        m_platform.sound.stop();
    if (m_countdown)
        m_countdown->reject();
    for (AlarmNotice *notice : notices())
        notice->reject();
    m_ringing.clear();
}
