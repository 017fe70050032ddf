// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBox.h"

// A non-modal QMessageBox, shown with show() and destroyed when it is closed. A box given
// a parent is centred over it and goes when the parent goes.
class QtMessageBox final : public MessageBox
{
public:
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    void information(QWidget *parent, const QString &title, const QString &text) override;
    void question(QWidget *parent, const QString &title, const QString &text,
                  std::function<void(bool yes)> answered) override;
};
