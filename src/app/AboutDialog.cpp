// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"
#include "ui_AboutDialog.h"

#include "app/ProductInfo.h"
#include "platform/ProgramIcons.h"
#include "platform/ShellOpener.h"
#include "platform/TaskbarHint.h"
#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

// The name and the links stand a little larger than the desktop's font: 10.5 pt beside 9.
constexpr qreal LinkFontScale = 10.5 / 9.0;

constexpr int PictureSide = 32;

bool isActivationKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Select;
}

} // namespace

AboutDialog::AboutDialog(ShellOpener &shell, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_shell(shell), ui(std::make_unique<Ui::AboutDialog>())
{
    ui->setupUi(this);

    showPicture(*ui->iconLabel, ProgramIcon::Horavia, PictureSide);
    ui->titleLabel->setText(productTitle());
    ui->webLinkLabel->setText(productWebAddress());
    ui->mailLinkLabel->setText(tr("Mail:") + contactMailAddress());

    for (QLabel *label : {ui->titleLabel, ui->webLinkLabel, ui->mailLinkLabel}) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * LinkFontScale);
        label->setFont(font);
    }
    // The two links stand out in the highlight colour and answer a click, and Enter or
    // Space when Tab has brought the focus to them.
    for (QLabel *link : {ui->webLinkLabel, ui->mailLinkLabel}) {
        link->setForegroundRole(QPalette::Highlight);
        link->installEventFilter(this);
    }

    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Enter accepts the box until the user tabs to a link.
    ui->okButton->setFocus();

    adjustSize(); // the size the layout gives, before the window is placed by it
    centreOnScreen(this);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::openLink(const QObject *link)
{
    if (link == ui->webLinkLabel)
        m_shell.open(QUrl(productWebAddress()));
    else if (link == ui->mailLinkLabel)
        m_shell.open(QUrl(QStringLiteral("mailto:") + contactMailAddress()));
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *link = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint()))
            openLink(watched);
        break;
    }
    case QEvent::KeyPress:
        if (isActivationKey(event)) {
            openLink(watched);
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A label draws no focus frame: the focused link is underlined instead.
        QFont font = link->font();
        font.setUnderline(event->type() == QEvent::FocusIn);
        link->setFont(font);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setSkipTaskbar(this, true);
}
