// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogindPowerControl.h"

#include "platform/SystemBusCall.h"

#include <QDBusMessage>

namespace {

// Long enough for the user to answer the desktop's authorisation dialog.
constexpr int CallTimeoutMs = 5 * 60 * 1000;

} // namespace

PowerOffResult powerOffResultFromDBusError(const QString &name, const QString &message)
{
    using Outcome = PowerOffResult::Outcome;
    if (isPermissionRefused(name) || name == u"org.freedesktop.PolicyKit1.Error.Cancelled")
        return {Outcome::NotPermitted, message};
    if (isServiceMissing(name))
        return {Outcome::Unavailable, message};
    return {Outcome::Failed, message.isEmpty() ? name : message};
}

void LogindPowerControl::powerOff(std::function<void(const PowerOffResult &)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << true; // interactive
    call.setInteractiveAuthorizationAllowed(true);
    callSystemBus(call, CallTimeoutMs, [done = std::move(done)](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ErrorMessage)
            done(powerOffResultFromDBusError(reply.errorName(), reply.errorMessage()));
        else
            done({PowerOffResult::Outcome::Done, {}});
    });
}
