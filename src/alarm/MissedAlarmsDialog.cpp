// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/MissedAlarmsDialog.h"

#include "alarm/Alarm.h"

#include "ui_MissedAlarmsDialog.h"

MissedAlarmsDialog::MissedAlarmsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::MissedAlarmsDialog>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

MissedAlarmsDialog::~MissedAlarmsDialog() = default;

void MissedAlarmsDialog::add(const std::vector<MissedAlarm> &missed)
{
    for (const MissedAlarm &alarm : missed) {
        auto *row = new QTreeWidgetItem(ui->missedList);
        row->setText(0, formatAlarmTime(alarm.dueSecond));
        row->setText(1, alarm.message);
    }
    ui->missedList->resizeColumnToContents(0);
}
