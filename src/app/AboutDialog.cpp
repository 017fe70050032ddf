// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"
#include "ui_AboutDialog.h"

#include "app/ProductInfo.h"
#include "platform/ProgramIcons.h"
#include "platform/ShellOpener.h"
#include "platform/TaskbarHint.h"
#include "platform/WindowPlacement.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr qreal LinkPointSize = 10.5;

} // namespace

AboutDialog::AboutDialog(ShellOpener &shell, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_shell(shell), ui(std::make_unique<Ui::AboutDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());

    ui->iconLabel->setPixmap(programIcon(ProgramIcon::Horavia).pixmap(ui->iconLabel->size()));
    ui->titleLabel->setText(productTitle());
    ui->webLinkLabel->setText(productWebAddress());
    ui->mailLinkLabel->setText(tr("Mail:") + contactMailAddress());

    for (QLabel *label : {ui->titleLabel, ui->webLinkLabel, ui->mailLinkLabel}) {
        QFont font = label->font();
        font.setPointSizeF(LinkPointSize);
        label->setFont(font);
    }
    // The two links stand out in the highlight colour and answer a click.
    for (QLabel *link : {ui->webLinkLabel, ui->mailLinkLabel}) {
        link->setForegroundRole(QPalette::Highlight);
        link->installEventFilter(this);
    }

    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);

    centreOnScreen(this);
}

AboutDialog::~AboutDialog() = default;

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        auto *label = static_cast<QWidget *>(watched);
        if (label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            if (watched == ui->webLinkLabel)
                m_shell.open(QUrl(productWebAddress()));
            else if (watched == ui->mailLinkLabel)
                m_shell.open(QUrl(QStringLiteral("mailto:") + contactMailAddress()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setSkipTaskbar(this, true);
}
