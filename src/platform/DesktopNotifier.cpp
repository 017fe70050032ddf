// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace {

// A notification service that has not answered by then is taken for absent.
constexpr int CallTimeoutMsecs = 3000;
const QString AppId = QStringLiteral("org.example.Horavia");

} // namespace

void FreedesktopNotifier::notify(const QString &summary, const QString &body, int expireMsecs,
                                 std::function<void()> undelivered)
{
    if (!m_bus.isConnected()) {
        QTimer::singleShot(0, [undelivered = std::move(undelivered)] {
            if (undelivered)
                undelivered();
        });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The tip is of its moment: it is left out of the desktop's notification history.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), AppId},
                            {QStringLiteral("transient"), true}};
    call << QStringLiteral("Horavia") << uint(0) << AppId << summary << body << QStringList()
         << hints << qint32(expireMsecs);

    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMsecs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [undelivered = std::move(undelivered)](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         if (finished->isError() && undelivered)
                             undelivered();
                     });
}
