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

    connect(ui->acceptButton, &QPushButton::clicked, this, [this] { answer(nullptr); });
    connect(ui->modifyButton, &QPushButton::clicked, this,
            [this] { answer(&AlarmNotice::modifyRequested); });
    connect(ui->deleteButton, &QPushButton::clicked, this,
            [this] { answer(&AlarmNotice::deleteRequested); });
}

AlarmNotice::~AlarmNotice() = default;

void AlarmNotice::showAlarm(AlarmSlot slot, const QString &message)
{
    m_slot = slot;
    ui->messageText->setPlainText(message);
}

void AlarmNotice::reject()
{
    answer(nullptr);
}

void AlarmNotice::answer(void (AlarmNotice::*action)(AlarmSlot))
{
    if (m_answered)
        return;
    m_answered = true;
    const AlarmSlot slot = m_slot;
    emit answered();
    if (action)
        emit(this->*action)(slot);
    QDialog::reject();
}
