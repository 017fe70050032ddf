// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// Keeps one running copy of the program per user. The first copy holds a lock file and
// listens on a local socket beside it; a later copy finds the lock taken, asks the first
// one to show its window and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // The lock and the socket live in the given folder (the user's runtime folder).
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first copy; false when another copy runs and has
    // been asked to show itself.
    bool claim();

    // The user's runtime folder, or a private folder in the temporary folder.
    static QString defaultFolder();

signals:
    // Another copy was started and asks this one to show its window.
    void showRequested();

private:
    bool askRunningCopy() const;

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
