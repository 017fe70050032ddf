// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsSnapshot.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// One entry to write: its key and its value, written up to the value's first line break.
struct SettingsEntry
{
    QString key;
    QString value;
};

// The settings file at one place, decided once when the program starts. Reads take the
// whole file with one open and one read; every change replaces the file in one step
// (temporary file, flush, rename), keeping every byte it does not change.
class SettingsFile
{
public:
    explicit SettingsFile(QString path);

    // Horavia.ini beside the executable when that file exists (portable mode), else
    // $XDG_CONFIG_HOME/horavia/Horavia.ini (~/.config when the variable is unset or relative).
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // The file as it is now.
    SettingsSnapshot read() const;

    // Creates or replaces the entries of one section, all in one replacement of the file.
    // False when the file could not be read or written; it then stays as it was.
    bool write(QStringView section, const QList<SettingsEntry> &entries);

    // Removes every section of that name, header and entries. A missing section leaves the
    // file untouched and counts as done. False when the file could not be read or written.
    bool removeSection(QStringView section);

    // Why the last write or removal failed, in the system's words.
    const QString &errorString() const { return m_error; }

private:
    // Reads the file, refusing one that cannot be read, and replaces it with the edited text.
    bool change(const std::function<QByteArray(const QByteArray &)> &edit);
    bool replace(const QByteArray &before, const QByteArray &after);

    QString m_path;
    QString m_error;
};
