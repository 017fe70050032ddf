// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's notification area, as far as the program needs to know it.
class TrayHost
{
public:
    TrayHost() = default;
    TrayHost(const TrayHost &) = delete;
    TrayHost &operator=(const TrayHost &) = delete;
    virtual ~TrayHost() = default;

    // True when the desktop shows tray icons.
    virtual bool available() const = 0;
    // True when the tray reports a single activation instead of double-clicks
    // (StatusNotifier hosts).
    virtual bool reportsActivationOnly() const = 0;
    // True when an icon shown while there is no tray docks into one that starts later (the
    // X11 tray protocol). Elsewhere an icon is shown only where a tray is.
    virtual bool docksLater() const = 0;
};

class DesktopTrayHost final : public TrayHost
{
public:
    bool available() const override;
    bool reportsActivationOnly() const override;
    bool docksLater() const override;
};
