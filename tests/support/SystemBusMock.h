// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QVariantList>

// A python3-dbusmock template serving as a system service on the test's private bus. The
// test runs under dbus-run-session; useTestBusAsSystemBus() points the program's system bus
// at that bus before anything reaches for it, so no test talks to the machine's own.
class SystemBusMock
{
public:
    // Makes QDBusConnection::systemBus() (and the mocks) use the test's session bus. Call
    // first, before any use of the system bus; false when the test has no bus of its own.
    static bool useTestBusAsSystemBus();

    // serviceName: the bus name the template owns; objectPath: its main object.
    SystemBusMock(const QString &templateName, const QString &serviceName,
                  const QString &objectPath);
    ~SystemBusMock();
    SystemBusMock(const SystemBusMock &) = delete;
    SystemBusMock &operator=(const SystemBusMock &) = delete;

    // Starts the template with the given JSON parameters and waits until it owns its name.
    bool start(const QString &parameters = QStringLiteral("{}"));
    // Ends it and waits until its name is gone from the bus.
    void stop();

    // Makes method on interface answer with the D-Bus error errorName.
    bool failMethod(const QString &interface, const QString &method, const QString &inSignature,
                    const QString &errorName);
    // The arguments of each call of method so far, in order.
    QList<QVariantList> calls(const QString &method) const;

private:
    QString m_template;
    QString m_service;
    QString m_path;
    QProcess m_process;
};
