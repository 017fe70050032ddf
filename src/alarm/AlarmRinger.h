// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"
#include "alarm/AlarmSchedule.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <optional>

class AlarmNotice;
class AlarmStore;
class QWidget;
class SettingsSnapshot;
class ShutdownCountdown;

// Rings alarms that came due, one after another. Ringing one alarm is a short sequence
// driven by events: the notice shows its message, its sound plays to the end (or until the
// notice is answered), then its program starts and its shutdown countdown opens. Alarms
// that come due meanwhile wait their turn; nothing ever waits inside an event.
class AlarmRinger final : public QObject
{
    Q_OBJECT

public:
    // windowParent is the parent of the notice and the countdown.
    AlarmRinger(AlarmStore &store, const Platform &platform, QWidget *windowParent,
                QObject *parent = nullptr);
    ~AlarmRinger() override;

    // Rings the alarms in order, after any still ringing or waiting. settings is the
    // reading in which they came due; an alarm rung later is read again first, and one
    // deleted meanwhile does not ring.
    void ring(const std::vector<DueAlarm> &due, const SettingsSnapshot &settings);

    // For Exit: stops the sound, drops the alarms still waiting, closes the notice and the
    // countdown (dropping the shutdown), and rings nothing more.
    void closeAll();

    // The open notice and countdown, or null.
    AlarmNotice *notice() const;
    ShutdownCountdown *countdown() const;

signals:
    // The notice's Modify and Delete buttons, for the alarm it showed.
    void modifyRequested(AlarmSlot slot);
    void deleteRequested(AlarmSlot slot);

private:
    void ringWaiting(const SettingsSnapshot &settings);
    void soundFinished();
    void finishRinging(const Alarm &alarm);
    AlarmNotice *showNotice();
    void startShutdownCountdown();

    AlarmStore &m_store;
    Platform m_platform; // a set of references, cheap to keep
    QPointer<QWidget> m_windowParent;
    std::deque<AlarmSlot> m_waiting;
    std::optional<Alarm> m_sounding; // the alarm whose sound plays now
    QPointer<AlarmNotice> m_notice;
    QPointer<ShutdownCountdown> m_countdown;
    bool m_closed = false;
};
