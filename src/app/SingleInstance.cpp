// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QString ObjectPath = QStringLiteral("/org/example/Horavia");
const QString ApplicationInterface = QStringLiteral("org.freedesktop.Application");
constexpr int ActivateTimeoutMsecs = 2000;

// The freedesktop application interface on the bus; of it only Activate is served, which
// is what a second copy (or a desktop) calls to bring the program forward.
class ApplicationObject : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationObject(SingleInstance *instance) : QObject(instance), m_instance(instance)
    {}

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData)
    {
        emit m_instance->showRequested(platformData);
    }

private:
    SingleInstance *m_instance;
};

} // namespace

SingleInstance::SingleInstance(const QDBusConnection &bus, const QString &name,
                               const QString &lockFolder, QObject *parent)
    : QObject(parent), m_bus(bus), m_name(name),
      m_lockPath(QDir(lockFolder).filePath(QStringLiteral("horavia.lock")))
{}

SingleInstance::~SingleInstance()
{
    if (m_bus.isConnected() && m_bus.interface()) {
        m_bus.unregisterObject(ObjectPath);
        m_bus.interface()->unregisterService(m_name);
    }
}

QString SingleInstance::defaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder =
            QDir::temp().filePath(QStringLiteral("horavia-%1").arg(qEnvironmentVariable("USER")));
    return folder;
}

bool SingleInstance::claim(const QVariantMap &platformData)
{
    return m_bus.isConnected() && m_bus.interface() ? claimBusName(platformData) : claimLockFile();
}

bool SingleInstance::claimBusName(const QVariantMap &platformData)
{
    // The object first, so that an Activate that comes right after the name finds it.
    m_bus.registerObject(ObjectPath, new ApplicationObject(this),
                         QDBusConnection::ExportScriptableSlots);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_bus.interface()->registerService(m_name, QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    m_bus.unregisterObject(ObjectPath);

    // Another copy owns the name (or the bus refused it, and then the call fails too).
    QDBusMessage activate = QDBusMessage::createMethodCall(m_name, ObjectPath, ApplicationInterface,
                                                           QStringLiteral("Activate"));
    activate << platformData;
    m_bus.call(activate, QDBus::Block, ActivateTimeoutMsecs);
    return false;
}

bool SingleInstance::claimLockFile()
{
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_lock->setStaleLockTime(0); // a lock whose process is gone is stale at once
    // A copy that holds the lock but cannot be asked to show itself is still running: a
    // second copy would ring every alarm twice, so this one ends.
    return m_lock->tryLock(0);
}

#include "SingleInstance.moc"
