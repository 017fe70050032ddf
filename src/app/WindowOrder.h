// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Remembers the order in which the program's windows were opened, so that Exit can close
// them most recently opened first.
class WindowOrder : public QObject
{
    Q_OBJECT

public:
    explicit WindowOrder(QObject *parent = nullptr);

    // The open top-level windows, oldest first.
    QList<QWidget *> openWindows() const;

    // Closes every open window except the given one, the most recently opened first.
    void closeAllExcept(QWidget *keep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> m_windows;
};
