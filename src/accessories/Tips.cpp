// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/Tips.h"
#include "ui_Tips.h"

#include "platform/TaskbarHint.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

// Twips to pixels.
constexpr int RightMargin = 200 / 15;
constexpr int BottomMargin = 600 / 15;

} // namespace

QPoint TipPosition(const QRect &availableGeometry, const QSize &windowSize)
{
    return {availableGeometry.x() + availableGeometry.width() - windowSize.width() - RightMargin,
            availableGeometry.y() + availableGeometry.height() - windowSize.height() -
                BottomMargin};
}

Tips::Tips(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      ui(std::make_unique<Ui::Tips>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);
    // A tip that popped up must not take the keyboard from what the user is typing into.
    setAttribute(Qt::WA_ShowWithoutActivating);

    ui->Picture1->setBackgroundRole(QPalette::ToolTipBase);
    ui->Picture1->setForegroundRole(QPalette::WindowText);
    QFont timeFont = ui->Label2->font();
    timeFont.setPointSizeF(14.25);
    ui->Label2->setFont(timeFont);
    ui->Image1->setPixmap(QIcon(QStringLiteral(":/icons/tip.svg")).pixmap(QSize(32, 32)));

    // A click closes the tip everywhere but on its picture, which swallows its own clicks.
    for (QWidget *part : {static_cast<QWidget *>(ui->Picture1), static_cast<QWidget *>(ui->Image1),
                          static_cast<QWidget *>(ui->Label1), static_cast<QWidget *>(ui->Label2)})
        part->installEventFilter(this);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(TipPosition(screen->availableGeometry(), size()));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
    m_timer->start(LifetimeMsecs);
}

Tips::~Tips() = default;

void Tips::setTimeText(const QString &text)
{
    ui->Label2->setText(text);
}

bool Tips::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);

    if (watched == ui->Image1)
        return true;
    if (type == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tips::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void Tips::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    SetSkipTaskbar(this, true);
}
