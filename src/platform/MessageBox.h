// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Message boxes that block nothing: each call shows its box and returns at once, and the
// box leaves every other window usable until the user closes it.
class MessageBox
{
public:
    MessageBox() = default;
    MessageBox(const MessageBox &) = delete;
    MessageBox &operator=(const MessageBox &) = delete;
    virtual ~MessageBox() = default;

    // Shows a warning with an exclamation icon and one OK button over parent; returns at once.
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    // Shows an information box with one OK button over parent; returns at once.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    // Asks a question with Yes and No buttons over parent and returns at once; answered gets
    // true for Yes and false for No (or a box closed without an answer), once.
    virtual void question(QWidget *parent, const QString &title, const QString &text,
                          std::function<void(bool yes)> answered) = 0;
};
