// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/ShutdownCountdown.h"
#include "ui_ShutdownCountdown.h"

#include "platform/PowerControl.h"

#include <QPushButton>
#include <QStyle>

ShutdownCountdown::ShutdownCountdown(PowerControl &power, QWidget *parent,
                                     std::chrono::milliseconds interval)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::ShutdownCountdown>()), m_power(power)
{
    ui->setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);
    ui->warningIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    showSecondsLeft();

    connect(ui->shutDownNowButton, &QPushButton::clicked, this, &ShutdownCountdown::shutDownNow);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_timer, &QTimer::timeout, this, &ShutdownCountdown::tick);
    // However the window ends, the countdown ends with it.
    connect(this, &QDialog::finished, this, [this] {
        m_finished = true;
        m_timer.stop();
    });
    m_timer.start(interval);
}

ShutdownCountdown::~ShutdownCountdown() = default;

void ShutdownCountdown::tick()
{
    if (m_finished)
        return;
    if (m_secondsLeft > 0)
        --m_secondsLeft;
    showSecondsLeft();
    if (m_secondsLeft == 0)
        shutDownNow();
}

void ShutdownCountdown::shutDownNow()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    m_power.powerOff();
    accept();
}

void ShutdownCountdown::showSecondsLeft()
{
    ui->countdownLabel->setText(
        m_secondsLeft == 1 ? tr("The computer will shut down in 1 second.")
                           : tr("The computer will shut down in %1 seconds.").arg(m_secondsLeft));
}
