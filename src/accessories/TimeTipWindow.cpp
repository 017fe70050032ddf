// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/TimeTipWindow.h"
#include "ui_TimeTipWindow.h"

#include "platform/ProgramIcons.h"
#include "platform/TaskbarHint.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

// Twips to pixels.
constexpr int RightMargin = 200 / 15;
constexpr int BottomMargin = 600 / 15;

constexpr int PictureSide = 27;

// The time stands larger than the caption: 14.25 pt beside 9.
constexpr qreal TimeFontScale = 14.25 / 9.0;

} // namespace

QPoint tipPosition(const QRect &availableGeometry, const QSize &windowSize)
{
    return {availableGeometry.x() + availableGeometry.width() - windowSize.width() - RightMargin,
            availableGeometry.y() + availableGeometry.height() - windowSize.height() -
                BottomMargin};
}

TimeTipWindow::TimeTipWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      ui(std::make_unique<Ui::TimeTipWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A tip that popped up must not take the keyboard from what the user is typing into.
    setAttribute(Qt::WA_ShowWithoutActivating);

    ui->tipFrame->setBackgroundRole(QPalette::ToolTipBase);
    ui->tipFrame->setForegroundRole(QPalette::WindowText);
    QFont timeFont = ui->timeLabel->font();
    timeFont.setPointSizeF(timeFont.pointSizeF() * TimeFontScale);
    ui->timeLabel->setFont(timeFont);
    showPicture(*ui->iconLabel, ProgramIcon::TimeTip, PictureSide);

    // A click closes the tip everywhere but on its icon, which swallows its own clicks.
    for (QWidget *part :
         {static_cast<QWidget *>(ui->tipFrame), static_cast<QWidget *>(ui->iconLabel),
          static_cast<QWidget *>(ui->captionLabel), static_cast<QWidget *>(ui->timeLabel)})
        part->installEventFilter(this);

    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(tipPosition(screen->availableGeometry(), size()));

    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("closeTimer"));
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    m_closeTimer->start(LifetimeMsecs);
}

TimeTipWindow::~TimeTipWindow() = default;

void TimeTipWindow::setTimeText(const QString &text)
{
    ui->timeLabel->setText(text);
    // A longer time ("10:30:00 AM" in a large font) widens the tip; it grows to the left and
    // upwards, so it stays where it was placed.
    const QRect before = geometry();
    adjustSize();
    if (size() != before.size())
        move(before.bottomRight() - QPoint(width() - 1, height() - 1));
}

bool TimeTipWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);

    if (watched == ui->iconLabel)
        return true;
    if (type == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TimeTipWindow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void TimeTipWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setSkipTaskbar(this, true);
}
