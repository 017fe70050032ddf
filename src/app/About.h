// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class About;
}

class ShellOpener;

// The About box: the product's name and version, its web page and its mail address as
// links that a click opens with the desktop's programs, and "OK". Run it with exec().
class About final : public QDialog
{
    Q_OBJECT

public:
    explicit About(ShellOpener &shell, QWidget *parent = nullptr);
    ~About() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ShellOpener &m_shell;
    std::unique_ptr<Ui::About> ui;
};
