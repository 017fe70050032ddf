// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmNotice.h"
#include "ui_AlarmNotice.h"

#include "alarm/TextBoxHeight.h"

#include <QKeyEvent>
#include <QPushButton>

AlarmNotice::AlarmNotice(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::AlarmNotice>())
{
    ui->setupUi(this);
    setHeightInLines(ui->messageText, 4);
    setAttribute(Qt::WA_DeleteOnClose);
    // It opens while the user may be typing elsewhere: it comes to the front but leaves the
    // keyboard where it is until the user turns to it.
    setAttribute(Qt::WA_ShowWithoutActivating);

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
    // The line goes between the message and the buttons; the window grows to make room.
    ui->programFailureText->show();
}

void AlarmNotice::keyPressEvent(QKeyEvent *event)
{
    // A focused button takes Enter itself. In the minutes box Enter snoozes for the minutes
    // typed; on the message, where the window's focus starts, it does nothing, so that an
    // Enter meant for another window never answers the alarm.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && ui->snoozeMinutesBox->hasFocus()) {
        answer(Answer::Snooze);
        return;
    }
    if (enter && ui->messageText->hasFocus())
        return;
    QDialog::keyPressEvent(event);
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
