// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

class ShellOpener;

// The About box: the product's name and version, its web page and its mail address as
// links that a click, or Enter or Space once Tab has reached them, opens with the desktop's
// programs, and "OK". Shown with show(), it
// blocks no other window; OK, Escape or the title bar's close button close it.
class AboutDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(ShellOpener &shell, QWidget *parent = nullptr);
    ~AboutDialog() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openLink(const QObject *link);

    ShellOpener &m_shell;
    std::unique_ptr<Ui::AboutDialog> ui;
};
