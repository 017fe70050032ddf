// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/FileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileChooser", text);
}

} // namespace

void QtFileChooser::chooseFile(QWidget *parent, Kind kind,
                               std::function<void(const QString &path)> chosen)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);

    if (kind == Kind::Sound) {
        dialog->setNameFilters({tr("Wav File (*.wav)"), tr("All files (*)")});
    } else {
        // A program is a file the user may run, whatever its name; no name pattern says
        // that, so the list itself is filtered, which the desktop's own dialogs cannot do.
        const QString programs = tr("Programs (*)");
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setNameFilters({programs, tr("All files (*)")});
        const auto showOnly = [dialog, programs](const QString &filter) {
            const QDir::Filters shown = QDir::AllDirs | QDir::Files | QDir::NoDot;
            dialog->setFilter(filter == programs ? shown | QDir::Executable : shown);
        };
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, showOnly);
        showOnly(programs);
    }
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    dialog->show();
}
