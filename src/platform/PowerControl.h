// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// What became of a request to switch the computer off.
struct PowerOffResult
{
    enum class Outcome
    {
        Done, // the system took the request; the computer is going down
        NotPermitted,
        Unavailable, // no service on the machine switches it off
        Failed
    };
    Outcome outcome = Outcome::Failed;
    QString detail; // the system's own words when it failed for another reason
};

// Switching the computer off.
class PowerControl
{
public:
    PowerControl() = default;
    PowerControl(const PowerControl &) = delete;
    PowerControl &operator=(const PowerControl &) = delete;
    virtual ~PowerControl() = default;

    // Asks the system to power off; the desktop may ask for authorisation and honours the
    // shutdown inhibitors of other programs. Returns at once; done is called on the GUI
    // thread with the outcome.
    virtual void powerOff(std::function<void(const PowerOffResult &)> done) = 0;
};
