// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>

namespace Ui {
class TimeTipWindow;
}

class QTimer;

// Where the tip goes: 200 twips from the right and 600 above the bottom of the available
// area of the screen.
QPoint tipPosition(const QRect &availableGeometry, const QSize &windowSize);

// The time tip: a small borderless window in the lower right corner of the screen with the
// current time. It takes no focus, has no task-bar entry, and closes itself (and so is
// destroyed) after five seconds or on a click anywhere but on its icon.
class TimeTipWindow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LifetimeMsecs = 5000;

    explicit TimeTipWindow(QWidget *parent = nullptr);
    ~TimeTipWindow() override;

    // Shows the time text in timeLabel.
    void setTimeText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TimeTipWindow> ui;
    QTimer *m_closeTimer = nullptr;
};
