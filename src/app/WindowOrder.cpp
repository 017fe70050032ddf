// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowOrder.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

WindowOrder::WindowOrder(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

QList<QWidget *> WindowOrder::openWindows() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : m_windows) {
        if (window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

void WindowOrder::closeAllExcept(QWidget *keep)
{
    const QList<QWidget *> windows = openWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it != keep)
            (*it)->close();
    }
}

bool WindowOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip) {
            m_windows.removeAll(widget);
            m_windows.removeAll(nullptr);
            m_windows.append(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}
