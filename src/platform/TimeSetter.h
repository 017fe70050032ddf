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
        AutomaticSyncActive,
        Failed
    };
    Outcome outcome = Outcome::Failed;
    QString detail; // the system's own words when it failed for another reason
};

// Setting the system clock.
class TimeSetter
{
public:
    TimeSetter() = default;
    TimeSetter(const TimeSetter &) = delete;
    TimeSetter &operator=(const TimeSetter &) = delete;
    virtual ~TimeSetter() = default;

    // Moves the system clock by the given amount; the desktop may ask for authorisation.
    // Returns at once; done is called on the GUI thread with the outcome.
    virtual void shiftClock(qint64 microseconds,
                            std::function<void(const TimeSetResult &)> done) = 0;
};
