// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/FileChooser.h"

#include <QFileDialog>

std::optional<QString> QtFileChooser::chooseFileToOpen(QWidget *parent, const QStringList &filters)
{
    QString selected = filters.value(0);
    const QString file = QFileDialog::getOpenFileName(
        parent, QString(), QString(), filters.join(QStringLiteral(";;")), &selected);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}
