// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the desktop starts the program at login.
class AutostartEntry
{
public:
    AutostartEntry() = default;
    AutostartEntry(const AutostartEntry &) = delete;
    AutostartEntry &operator=(const AutostartEntry &) = delete;
    virtual ~AutostartEntry() = default;

    // True when the desktop will start the program at the next login.
    virtual bool isEnabled() const = 0;
    // Makes the desktop start the program at login, or stop doing so; false on failure.
    virtual bool setEnabled(bool enabled) = 0;
    // Why the last setEnabled() failed.
    virtual QString errorString() const = 0;
};

// An XDG autostart desktop entry that starts the program in the tray. It counts as enabled
// while the file exists and does not say Hidden=true; it is written in one atomic step and
// removed to disable it.
class XdgAutostartEntry final : public AutostartEntry
{
public:
    // path is the entry's file; program is the executable it starts with --tray.
    XdgAutostartEntry(const QString &path, const QString &program);

    // $XDG_CONFIG_HOME/autostart/org.example.Horavia.desktop, ~/.config when the variable is
    // unset, empty or relative.
    static QString defaultPath();
    // The entry's text for program.
    static QByteArray entryText(const QString &program);

    bool isEnabled() const override;
    bool setEnabled(bool enabled) override;
    QString errorString() const override { return m_error; }

    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_program;
    QString m_error;
};
