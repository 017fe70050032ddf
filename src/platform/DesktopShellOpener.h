// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ShellOpener.h"

// QDesktopServices::openUrl, which hands the target to xdg-open or the desktop portal.
class DesktopShellOpener final : public ShellOpener
{
public:
    void open(const QUrl &target) override;
};
