// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PowerControl.h"

// Asks systemd-logind on the system bus to power off, with interactive authorisation, so the
// desktop may ask for a password and other programs' shutdown inhibitors are honoured.
class LogindPowerControl final : public PowerControl
{
public:
    void powerOff(std::function<void(const PowerOffResult &)> done) override;
};

// The outcome for the D-Bus error name and message that a PowerOff call was answered with.
PowerOffResult powerOffResultFromDBusError(const QString &name, const QString &message);
