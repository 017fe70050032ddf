// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Switching the computer off.
class PowerControl
{
public:
    PowerControl() = default;
    PowerControl(const PowerControl &) = delete;
    PowerControl &operator=(const PowerControl &) = delete;
    virtual ~PowerControl() = default;

    // Asks the system to power off; the desktop may ask for authorisation and honours the
    // shutdown inhibitors of other programs. Does not wait for the outcome.
    virtual void powerOff() = 0;
};
