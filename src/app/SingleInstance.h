// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

// Keeps one running copy of the program per user session. The first copy owns the program's
// name on the session bus; a later copy finds the name taken, asks the first one to show its
// window (org.freedesktop.Application.Activate) and ends. Without a session bus a lock file
// keeps the one copy instead, and a later copy just ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // name is the program's bus name; the lock file, when needed, lives in lockFolder (the
    // user's runtime folder).
    SingleInstance(const QDBusConnection &bus, const QString &name, const QString &lockFolder,
                   QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first copy; false when another copy runs (and has been
    // asked to show itself when it can be reached).
    bool claim();

    // The user's runtime folder, or a private folder in the temporary folder.
    static QString defaultFolder();

signals:
    // Another copy was started and asks this one to show its window.
    void showRequested();

private:
    bool claimBusName();
    bool claimLockFile();

    QDBusConnection m_bus;
    QString m_name;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
};
