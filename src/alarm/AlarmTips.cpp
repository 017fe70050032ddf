// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmTips.h"
#include "ui_AlarmTips.h"

#include <QPushButton>

AlarmTips::AlarmTips(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::AlarmTips>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);

    connect(ui->Accept, &QPushButton::clicked, this, [this] { answer(nullptr); });
    connect(ui->Modify, &QPushButton::clicked, this,
            [this] { answer(&AlarmTips::modifyRequested); });
    connect(ui->Delete, &QPushButton::clicked, this,
            [this] { answer(&AlarmTips::deleteRequested); });
}

AlarmTips::~AlarmTips() = default;

void AlarmTips::setMessage(const QString &message)
{
    ui->Message->setPlainText(message);
}

void AlarmTips::reject()
{
    answer(nullptr);
}

void AlarmTips::answer(void (AlarmTips::*action)(const QString &))
{
    if (m_answered)
        return;
    m_answered = true;
    const QString section = TempAlarmName;
    emit answered();
    if (action)
        emit(this->*action)(section);
    QDialog::reject();
}
