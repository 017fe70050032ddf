// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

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
    // asked to show itself when it can be reached, handing it platformData: the launcher's
    // activation token or startup id, see activationRequest()).
    bool claim(const QVariantMap &platformData = {});

    // The user's runtime folder, or a private folder in the temporary folder.
    static QString defaultFolder();

signals:
    // Another copy (or the desktop) asks this one to show its window; platformData is what
    // it sent with org.freedesktop.Application.Activate.
    void showRequested(const QVariantMap &platformData);

private:
    bool claimBusName(const QVariantMap &platformData);
    bool claimLockFile();

    QDBusConnection m_bus;
    QString m_name;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
};
