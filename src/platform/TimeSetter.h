// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// What became of a request to set the system clock.
struct TimeSetResult
{
    enum class Outcome
    {
        Done,
        NotPermitted,
        Cancelled, // the user closed the desktop's password prompt
        AutomaticSyncActive,
        Unavailable, // no service on the machine sets the clock
        Failed
    };
    Outcome outcome = Outcome::Failed;
    QString detail; // the system's own words when it failed for another reason
};

// What the system says about its automatic time synchronisation (NTP).
struct ClockSyncState
{
    enum class Outcome
    {
        Known,
        Unavailable, // no service on the machine to ask
        Failed
    };
    Outcome outcome = Outcome::Failed;
    bool automatic = false;    // synchronisation is on; the clock is not set by hand then
    bool canAutomatic = false; // the machine has a synchronisation service
    bool synchronized = false; // the clock has been synchronised
    QString detail;            // the system's own words when the state could not be read
};

// Setting the system clock.
class TimeSetter
{
public:
    TimeSetter() = default;
    TimeSetter(const TimeSetter &) = delete;
    TimeSetter &operator=(const TimeSetter &) = delete;
    virtual ~TimeSetter() = default;

    // Reads whether automatic synchronisation is on. Returns at once; done is called on the
    // GUI thread with the state.
    virtual void readSyncState(std::function<void(const ClockSyncState &)> done) = 0;
    // Moves the system clock by the given amount; the desktop may ask for authorisation.
    // Returns at once; done is called on the GUI thread with the outcome.
    virtual void shiftClock(qint64 microseconds,
                            std::function<void(const TimeSetResult &)> done) = 0;
};
