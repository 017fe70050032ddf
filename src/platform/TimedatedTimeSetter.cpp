// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TimedatedTimeSetter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace {

// Long enough for the user to answer the desktop's authorisation dialog.
constexpr int CallTimeoutMs = 5 * 60 * 1000;

} // namespace

TimeSetResult timeSetResultFromDBusError(const QString &name, const QString &message)
{
    using Outcome = TimeSetResult::Outcome;
    if (name == u"org.freedesktop.DBus.Error.AccessDenied" ||
        name == u"org.freedesktop.PolicyKit1.Error.NotAuthorized" ||
        name == u"org.freedesktop.PolicyKit1.Error.Cancelled" ||
        name == u"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")
        return {Outcome::NotPermitted, message};
    if (name == u"org.freedesktop.timedate1.AutomaticTimeSyncEnabled")
        return {Outcome::AutomaticSyncActive, message};
    return {Outcome::Failed, message.isEmpty() ? name : message};
}

void TimedatedTimeSetter::shiftClock(qint64 microseconds,
                                     std::function<void(const TimeSetResult &)> done)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QString why = bus.lastError().message();
        if (why.isEmpty())
            why = QStringLiteral("no connection to the system bus");
        const TimeSetResult result{TimeSetResult::Outcome::Failed, why};
        QTimer::singleShot(0, [done = std::move(done), result] {
            if (done)
                done(result);
        });
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    call << qlonglong(microseconds) << true << true;
    call.setInteractiveAuthorizationAllowed(true);

    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CallTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [done = std::move(done)](QDBusPendingCallWatcher *finished) {
                         const QDBusPendingReply<> reply = *finished;
                         finished->deleteLater();
                         if (!done)
                             return;
                         if (reply.isError()) {
                             const QDBusError error = reply.error();
                             done(timeSetResultFromDBusError(error.name(), error.message()));
                             return;
                         }
                         done({TimeSetResult::Outcome::Done, {}});
                     });
}
