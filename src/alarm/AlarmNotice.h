// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AlarmNotice;
}

// The notice of a ringing alarm: its message and the buttons Accept, Modify and Delete,
// which act on the alarm shown. It reads and writes nothing; its owner carries out Modify
// and Delete. Any button, Escape and the close box close (and so destroy) the window.
class AlarmNotice final : public QDialog
{
    Q_OBJECT

public:
    explicit AlarmNotice(QWidget *parent = nullptr);
    ~AlarmNotice() override;

    // Shows the alarm of slot with its message; the buttons then act on that alarm.
    void showAlarm(AlarmSlot slot, const QString &message);
    AlarmSlot slot() const { return m_slot; }

    // Escape and the close box answer like Accept.
    void reject() override;

signals:
    // A button or the close box was used; comes before the button's own signal.
    void answered();
    void modifyRequested(AlarmSlot slot);
    void deleteRequested(AlarmSlot slot);

private:
    void answer(void (AlarmNotice::*action)(AlarmSlot));

    std::unique_ptr<Ui::AlarmNotice> ui;
    AlarmSlot m_slot = 0;
    bool m_answered = false;
};
