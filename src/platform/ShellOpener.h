// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

// Opens documents and addresses with the desktop's preferred program.
class ShellOpener
{
public:
    ShellOpener() = default;
    ShellOpener(const ShellOpener &) = delete;
    ShellOpener &operator=(const ShellOpener &) = delete;
    virtual ~ShellOpener() = default;

    // Hands the target to the desktop; does not wait and reports nothing.
    virtual void open(const QUrl &target) = 0;
};
