// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class MissedAlarmsDialog;
}

struct MissedAlarm
{
    QDateTime dueSecond; // a naive local reading
    QString message;     // empty for none
};

// Lists alarms that came due while they could not ring (the machine asleep, the clock set
// forward, the program closed): each with its due time and message. Not modal; more missed
// alarms are added to the open list.
class MissedAlarmsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit MissedAlarmsDialog(QWidget *parent = nullptr);
    ~MissedAlarmsDialog() override;

    // Adds the alarms at the end of the list.
    void add(const std::vector<MissedAlarm> &missed);

private:
    std::unique_ptr<Ui::MissedAlarmsDialog> ui;
};
