// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"
#include "alarm/AlarmNotice.h"
#include "alarm/AlarmSchedule.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>
#include <vector>

class AlarmStore;
class QWidget;
class SettingsSnapshot;
class ShutdownCountdown;

// Rings alarms that came due. Every alarm rings with a notice of its own, shown at once;
// the sounds take turns, one at a time. Ringing one alarm is a short sequence driven by
// events: the notice shows its message, its sound plays to the end (or until the notice is
// answered), then its program starts and its shutdown countdown opens. A repeating alarm
// plays its sound round after round while its notice is open, up to the ring limit, and
// its program and countdown wait for Accept. Snooze ends the sound, stores when the alarm
// rings again and leaves the program and the countdown to that ring. Nothing ever waits
// inside an event.
class AlarmRinger final : public QObject
{
    Q_OBJECT

public:
    // windowParent is the parent of the notices and the countdown.
    AlarmRinger(AlarmStore &store, const Platform &platform, QWidget *windowParent,
                QObject *parent = nullptr);
    ~AlarmRinger() override;

    // Rings the alarms, as read from settings, in order; also ends a repeating sound that
    // has reached its limit, so it is called every second, with or without alarms.
    void ring(const std::vector<DueAlarm> &due, const SettingsSnapshot &settings);

    // For Exit: stops the sound, closes the notices and the countdown (dropping the
    // shutdown), and rings nothing more.
    void closeAll();

    // The open notices, oldest first; the newest (or null); the open countdown (or null).
    QList<AlarmNotice *> notices() const;
    AlarmNotice *notice() const;
    ShutdownCountdown *countdown() const;

signals:
    // The notice's Modify and Delete buttons, for the alarm it showed.
    void modifyRequested(AlarmSlot slot);
    void deleteRequested(AlarmSlot slot);
    // A snooze was stored or cleared.
    void snoozesChanged();

private:
    struct Ringing
    {
        AlarmSlot slot = 0;
        Alarm alarm;
        QPointer<AlarmNotice> notice;
        QDateTime started; // UTC, for the ring limit
        int ringLimitMinutes = 0;
        bool answered = false;
        bool snoozed = false;
        bool finished = false; // the program and the countdown have had their turn
    };

    void startRinging(AlarmSlot slot, const Alarm &alarm, const SettingsSnapshot &settings);
    void playNextSound();
    void soundFinished();
    void noticeAnswered(Ringing *ringing, AlarmNotice::Answer answer);
    void snooze(Ringing *ringing, int minutes);
    void finishRinging(Ringing *ringing);
    bool withinRingLimit(const Ringing *ringing) const;
    void forgetIfDone(Ringing *ringing);
    AlarmNotice *showNotice(Ringing *ringing, int snoozeMinutes);
    void startShutdownCountdown();

    AlarmStore &m_store;
    Platform m_platform; // a set of references, cheap to keep
    QPointer<QWidget> m_windowParent;
    std::vector<std::unique_ptr<Ringing>> m_ringing; // alarms with an open notice or a sound
    std::deque<Ringing *> m_soundTurns;              // waiting to play a round, in turn
    Ringing *m_sounding = nullptr;                   // the alarm whose sound plays now
    QList<QPointer<AlarmNotice>> m_notices;          // oldest first
    QPointer<ShutdownCountdown> m_countdown;
    // Alarms snoozed after their program and countdown had their turn, with the time the
    // snooze ends: that ring does not run them a second time.
    QHash<AlarmSlot, QDateTime> m_finishedBeforeSnooze;
    bool m_closed = false;
};
