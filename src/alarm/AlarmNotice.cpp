// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmNotice.h"
#include "ui_AlarmNotice.h"

#include <QPushButton>

AlarmNotice::AlarmNotice(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::AlarmNotice>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);

    connect(ui->acceptButton, &QPushButton::clicked, this, [this] { answer(Answer::Accept); });
    connect(ui->modifyButton, &QPushButton::clicked, this, [this] { answer(Answer::Modify); });
    connect(ui->deleteButton, &QPushButton::clicked, this, [this] { answer(Answer::Delete); });
    connect(ui->snoozeButton, &QPushButton::clicked, this, [this] { answer(Answer::Snooze); });
}

AlarmNotice::~AlarmNotice() = default;

void AlarmNotice::showAlarm(AlarmSlot slot, const QString &message)
{
    m_slot = slot;
    ui->messageText->setPlainText(message);
}

void AlarmNotice::setSnoozeMinutes(int minutes)
{
    ui->snoozeMinutesBox->setValue(minutes);
}

int AlarmNotice::snoozeMinutes() const
{
    return ui->snoozeMinutesBox->value();
}

void AlarmNotice::showProgramFailure(const QString &reason)
{
    ui->programFailureText->setText(tr("The program could not be started: %1").arg(reason));
    if (ui->programFailureText->isVisibleTo(this))
        return;
    // The line goes between the message and the buttons, which move down to make room.
    const int room = ui->programFailureText->height();
    for (QWidget *control :
         {static_cast<QWidget *>(ui->acceptButton), static_cast<QWidget *>(ui->modifyButton),
          static_cast<QWidget *>(ui->deleteButton), static_cast<QWidget *>(ui->snoozeMinutesBox),
          static_cast<QWidget *>(ui->snoozeButton)})
        control->move(control->x(), control->y() + room);
    ui->programFailureText->show();
    setFixedSize(width(), height() + room);
}

void AlarmNotice::reject()
{
    answer(Answer::Accept);
}

void AlarmNotice::answer(Answer answer)
{
    if (m_answered)
        return;
    m_answered = true;
    const AlarmSlot slot = m_slot;
    emit answered(answer);
    if (answer == Answer::Modify)
        emit modifyRequested(slot);
    else if (answer == Answer::Delete)
        emit deleteRequested(slot);
    QDialog::reject();
}
