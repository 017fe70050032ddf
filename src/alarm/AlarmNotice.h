// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AlarmNotice;
}

// The notice of a ringing alarm: its message and the buttons Accept, Modify, Delete and
// Snooze (with its length), which act on the alarm shown. It reads and writes nothing; its
// owner carries out what the answer asks. Any button, Escape and the close box close (and
// so destroy) the window. It opens without taking the keyboard. Enter presses the focused
// button and snoozes in the minutes box, but does nothing on the message, where focus
// starts; Alt with a button's letter answers.
class AlarmNotice final : public QDialog
{
    Q_OBJECT

public:
    enum class Answer
    {
        Accept, // also Escape and the close box
        Snooze,
        Modify,
        Delete
    };

    explicit AlarmNotice(QWidget *parent = nullptr);
    ~AlarmNotice() override;

    // Shows the alarm of slot with its message; the buttons then act on that alarm.
    void showAlarm(AlarmSlot slot, const QString &message);
    AlarmSlot slot() const { return m_slot; }

    // The snooze length in minutes the spin box shows.
    void setSnoozeMinutes(int minutes);
    int snoozeMinutes() const;

    // Adds a line under the message saying why the alarm's program did not start.
    void showProgramFailure(const QString &reason);

    // Escape and the close box answer like Accept.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

signals:
    // A button or the close box was used; comes before the button's own signal.
    void answered(AlarmNotice::Answer answer);
    void modifyRequested(AlarmSlot slot);
    void deleteRequested(AlarmSlot slot);

private:
    void answer(Answer answer);

    std::unique_ptr<Ui::AlarmNotice> ui;
    AlarmSlot m_slot = 0;
    bool m_answered = false;
};
