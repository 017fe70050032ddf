// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/FileChooser.h"

#include "TestFiles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The program's own file dialogs: they block no window, list what they offer, and hand back
// the chosen path.
class TestFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void programsFirst();
    void soundFilesFirst();

private:
    QFileDialog *open(FileChooser::Kind kind);
    QStringList listed(QFileDialog *dialog) const;

    QTemporaryDir m_folder;
    QWidget m_owner;
    QString m_chosen;
};

QFileDialog *TestFileChooser::open(FileChooser::Kind kind)
{
    QtFileChooser chooser;
    chooser.chooseFile(&m_owner, kind, [this](const QString &path) { m_chosen = path; });
    auto *dialog = m_owner.findChild<QFileDialog *>();
    if (dialog)
        dialog->setDirectory(m_folder.path());
    return dialog;
}

QStringList TestFileChooser::listed(QFileDialog *dialog) const
{
    QStringList names;
    // The dialog's list shows the children of its current folder.
    const auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view)
        return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

void TestFileChooser::programsFirst()
{
    QVERIFY(m_folder.isValid());
    writeWholeFile(m_folder.filePath(QStringLiteral("notes.txt")), "text");
    writeWholeFile(m_folder.filePath(QStringLiteral("run me")), "#!/bin/sh\n");
    QFile::setPermissions(m_folder.filePath(QStringLiteral("run me")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("folder")));

    QFileDialog *dialog = open(FileChooser::Kind::Program);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QCOMPARE(dialog->nameFilters(), (QStringList{"Programs (*)", "All files (*)"}));
    QTRY_COMPARE(listed(dialog), (QStringList{"folder", "run me"}));

    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    types->setCurrentIndex(1);
    emit types->activated(1); // as a choice in the list does
    emit types->textActivated(types->currentText());
    QTRY_COMPARE(listed(dialog), (QStringList{"folder", "notes.txt", "run me"}));

    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QStringLiteral("run me"));
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE(m_chosen, m_folder.filePath(QStringLiteral("run me")));
    QTRY_VERIFY(!m_owner.findChild<QFileDialog *>());
}

void TestFileChooser::soundFilesFirst()
{
    qDeleteAll(m_owner.findChildren<QFileDialog *>());
    m_chosen.clear();
    QFileDialog *dialog = open(FileChooser::Kind::Sound);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QCOMPARE(dialog->nameFilters(), (QStringList{"Wav File (*.wav)", "All files (*)"}));
    dialog->reject();
    QVERIFY(m_chosen.isEmpty());
}

QTEST_MAIN(TestFileChooser)
#include "tst_FileChooser.moc"
