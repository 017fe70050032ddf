// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"
#include "ui_About.h"

#include "app/ProductInfo.h"
#include "platform/ShellOpener.h"
#include "platform/TaskbarHint.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

constexpr qreal LinkPointSize = 10.5;

} // namespace

About::About(ShellOpener &shell, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_shell(shell), ui(std::make_unique<Ui::About>())
{
    ui->setupUi(this);
    setFixedSize(size());

    ui->Image1->setPixmap(QIcon(QStringLiteral(":/icons/horavia.svg")).pixmap(QSize(64, 64)));
    ui->Label1->setText(ProductTitle());
    ui->Label2->setText(ProductWebAddress());
    ui->Label3->setText(QStringLiteral("Mail:") + ContactMailAddress());

    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3}) {
        QFont font = label->font();
        font.setPointSizeF(LinkPointSize);
        label->setFont(font);
    }
    // The two links stand out in the highlight colour and answer a click.
    for (QLabel *link : {ui->Label2, ui->Label3}) {
        link->setForegroundRole(QPalette::Highlight);
        link->installEventFilter(this);
    }

    connect(ui->Command1, &QPushButton::clicked, this, &QDialog::accept);

    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

About::~About() = default;

bool About::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        auto *label = static_cast<QWidget *>(watched);
        if (label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            if (watched == ui->Label2)
                m_shell.open(QUrl(ProductWebAddress()));
            else if (watched == ui->Label3)
                m_shell.open(QUrl(QStringLiteral("mailto:") + ContactMailAddress()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void About::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    SetSkipTaskbar(this, true);
}
