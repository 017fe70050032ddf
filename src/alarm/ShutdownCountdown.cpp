// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/ShutdownCountdown.h"
#include "ui_ShutdownCountdown.h"

#include "platform/PowerControl.h"

#include <QPointer>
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
    setAttribute(Qt::WA_DeleteOnClose);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    ui->warningIcon->setPixmap(style()
                                   ->standardIcon(QStyle::SP_MessageBoxWarning)
                                   .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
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
    if (m_finished || !m_timer.isActive())
        return;
    if (m_secondsLeft > 0)
        --m_secondsLeft;
    showSecondsLeft();
    if (m_secondsLeft == 0)
        shutDownNow();
}

void ShutdownCountdown::shutDownNow()
{
    if (m_finished || m_powerOffPending)
        return;
    m_timer.stop();
    m_powerOffPending = true;
    ui->shutDownNowButton->setEnabled(false);
    ui->countdownLabel->setText(tr("Shutting down..."));
    QPointer<ShutdownCountdown> self(this);
    m_power.powerOff([self](const PowerOffResult &result) {
        if (self)
            self->poweredOff(result);
    });
}

void ShutdownCountdown::poweredOff(const PowerOffResult &result)
{
    m_powerOffPending = false;
    QString text;
    switch (result.outcome) {
    case PowerOffResult::Outcome::Done:
        accept();
        return;
    case PowerOffResult::Outcome::NotPermitted:
        text = tr("The computer was not shut down: you are not allowed to switch it off.");
        break;
    case PowerOffResult::Outcome::Unavailable:
        text = tr("The computer was not shut down: the system's power service is not there.");
        break;
    case PowerOffResult::Outcome::Failed:
        text = result.detail.isEmpty()
                   ? tr("The computer was not shut down.")
                   : tr("The computer was not shut down: %1").arg(result.detail);
        break;
    }
    // The window stays open with what happened, growing to show all of it.
    ui->countdownLabel->setText(text);
    ui->shutDownNowButton->setEnabled(true);
}

void ShutdownCountdown::showSecondsLeft()
{
    ui->countdownLabel->setText(
        m_secondsLeft == 1
            ? tr("The computer will shut down in 1 second.")
            : tr("The computer will shut down in %n seconds.", nullptr, m_secondsLeft));
}
