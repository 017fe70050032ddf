// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemBusMock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTest>

namespace {

const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

bool waitForOwner(const QString &service, bool owned)
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QDeadlineTimer deadline(20000);
    while (bus->isServiceRegistered(service).value() != owned) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

QVariant plain(const QVariant &value)
{
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

} // namespace

bool SystemBusMock::useTestBusAsSystemBus()
{
    // libdbus reads the bus addresses once, on the first connection to any bus: the address
    // is set before the session bus is reached.
    const QByteArray testBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (testBus.isEmpty())
        return false;
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", testBus);
    return QDBusConnection::sessionBus().isConnected() &&
           QDBusConnection::systemBus().baseService().startsWith(u':') &&
           QDBusConnection::systemBus().interface()->isServiceRegistered(
               QDBusConnection::sessionBus().baseService());
}

SystemBusMock::SystemBusMock(const QString &templateName, const QString &serviceName,
                             const QString &objectPath)
    : m_template(templateName), m_service(serviceName), m_path(objectPath)
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
}

SystemBusMock::~SystemBusMock()
{
    stop();
}

bool SystemBusMock::start(const QString &parameters)
{
    // The system bus the mock joins is the test's own (DBUS_SYSTEM_BUS_ADDRESS).
    if (qgetenv("DBUS_SYSTEM_BUS_ADDRESS") != qgetenv("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                     QStringLiteral("--template"), m_template, QStringLiteral("--parameters"),
                     parameters});
    return m_process.waitForStarted() && waitForOwner(m_service, true);
}

void SystemBusMock::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    m_process.waitForFinished();
    waitForOwner(m_service, false);
}

bool SystemBusMock::failMethod(const QString &interface, const QString &method,
                               const QString &inSignature, const QString &errorName)
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, m_path, MockInterface,
                                                       QStringLiteral("AddMethod"));
    call << interface << method << inSignature << QString()
         << QStringLiteral("raise dbus.exceptions.DBusException('refused by the test', "
                           "name='%1')")
                .arg(errorName);
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

QList<QVariantList> SystemBusMock::calls(const QString &method) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, m_path, MockInterface,
                                                       QStringLiteral("GetMethodCalls"));
    call << method;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QList<QVariantList> result;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return result;
    const QDBusArgument log = reply.arguments().constFirst().value<QDBusArgument>();
    log.beginArray();
    while (!log.atEnd()) {
        quint64 timestamp = 0;
        QVariantList arguments;
        log.beginStructure();
        log >> timestamp >> arguments;
        log.endStructure();
        for (QVariant &argument : arguments)
            argument = plain(argument);
        result.append(arguments);
    }
    log.endArray();
    return result;
}
