// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's own date-and-time settings.
class DateTimePanel
{
public:
    DateTimePanel() = default;
    DateTimePanel(const DateTimePanel &) = delete;
    DateTimePanel &operator=(const DateTimePanel &) = delete;
    virtual ~DateTimePanel() = default;

    // Starts the first settings tool found; false when the desktop has none.
    virtual bool open() = 0;
};
