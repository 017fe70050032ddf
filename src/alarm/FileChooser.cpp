// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/FileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

// Folders and the files the user may run; everything while switched off.
class ProgramFilter final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setProgramsOnly(bool on)
    {
        m_programsOnly = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!m_programsOnly || !files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool m_programsOnly = true;
};

} // namespace

void QtFileChooser::chooseFile(QWidget *parent, Kind kind,
                               std::function<void(const QString &path)> chosen)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The program's working folder means nothing to the user; start at home.
    dialog->setDirectory(QDir::homePath());

    if (kind == Kind::Sound) {
        dialog->setNameFilters({QCoreApplication::translate("FileChooser", "Wav File (*.wav)"),
                                QCoreApplication::translate("FileChooser", "All files (*)")});
    } else {
        // A program is a file the user may run, whatever its name; no name pattern says
        // that, so the list itself is filtered, which the desktop's own dialogs cannot do.
        const QString programs = QCoreApplication::translate("FileChooser", "Programs (*)");
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        auto *filter = new ProgramFilter(dialog);
        dialog->setProxyModel(filter);
        dialog->setNameFilters(
            {programs, QCoreApplication::translate("FileChooser", "All files (*)")});
        QObject::connect(dialog, &QFileDialog::filterSelected, filter,
                         [filter, programs](const QString &nameFilter) {
                             filter->setProgramsOnly(nameFilter == programs);
                         });
    }
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    dialog->show();
}
