// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Modal message boxes.
class MessageBox
{
public:
    MessageBox() = default;
    MessageBox(const MessageBox &) = delete;
    MessageBox &operator=(const MessageBox &) = delete;
    virtual ~MessageBox() = default;

    // Shows a warning with an exclamation icon and one OK button; returns when it is closed.
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    // Shows an information box with one OK button; returns when it is closed.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
};
