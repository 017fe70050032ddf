// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Asks the user for a file to open.
class FileChooser
{
public:
    FileChooser() = default;
    FileChooser(const FileChooser &) = delete;
    FileChooser &operator=(const FileChooser &) = delete;
    virtual ~FileChooser() = default;

    // Shows an open-file dialog with the given Qt name filters, the first one selected; the
    // full path of the chosen file, none when the dialog is cancelled.
    virtual std::optional<QString> chooseFileToOpen(QWidget *parent,
                                                    const QStringList &filters) = 0;
};

// QFileDialog::getOpenFileName.
class QtFileChooser final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *parent, const QStringList &filters) override;
};
