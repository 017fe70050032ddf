// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TimedatedTimeSetter.h"

#include "platform/SystemBusCall.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.timedate1");
const QString Path = QStringLiteral("/org/freedesktop/timedate1");
const QString Interface = QStringLiteral("org.freedesktop.timedate1");

// Long enough for the user to answer the desktop's authorisation dialog.
constexpr int SetTimeTimeoutMs = 5 * 60 * 1000;
// Reading properties asks nobody; timedated may be started for it.
constexpr int ReadTimeoutMs = 30 * 1000;

} // namespace

TimeSetResult timeSetResultFromDBusError(const QString &name, const QString &message)
{
    using Outcome = TimeSetResult::Outcome;
    if (isPermissionRefused(name))
        return {Outcome::NotPermitted, message};
    if (name == u"org.freedesktop.PolicyKit1.Error.Cancelled")
        return {Outcome::Cancelled, message};
    if (name == u"org.freedesktop.timedate1.AutomaticTimeSyncEnabled")
        return {Outcome::AutomaticSyncActive, message};
    if (isServiceMissing(name))
        return {Outcome::Unavailable, message};
    return {Outcome::Failed, message.isEmpty() ? name : message};
}

void TimedatedTimeSetter::readSyncState(std::function<void(const ClockSyncState &)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << Interface;
    callSystemBus(call, ReadTimeoutMs, [done = std::move(done)](const QDBusMessage &reply) {
        using Outcome = ClockSyncState::Outcome;
        ClockSyncState state;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            state.outcome =
                isServiceMissing(reply.errorName()) ? Outcome::Unavailable : Outcome::Failed;
            state.detail =
                reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
            done(state);
            return;
        }
        const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
        state.outcome = Outcome::Known;
        state.automatic = properties.value(QStringLiteral("NTP")).toBool();
        state.canAutomatic = properties.value(QStringLiteral("CanNTP")).toBool();
        state.synchronized = properties.value(QStringLiteral("NTPSynchronized")).toBool();
        done(state);
    });
}

void TimedatedTimeSetter::shiftClock(qint64 microseconds,
                                     std::function<void(const TimeSetResult &)> done)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("SetTime"));
    call << qlonglong(microseconds) << true << true;
    call.setInteractiveAuthorizationAllowed(true);
    callSystemBus(call, SetTimeTimeoutMs, [done = std::move(done)](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ErrorMessage)
            done(timeSetResultFromDBusError(reply.errorName(), reply.errorMessage()));
        else
            done({TimeSetResult::Outcome::Done, {}});
    });
}
