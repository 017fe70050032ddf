// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Starts programs.
class ProcessLauncher
{
public:
    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher &) = delete;
    ProcessLauncher &operator=(const ProcessLauncher &) = delete;
    virtual ~ProcessLauncher() = default;

    // Splits the command line into words as a shell does (quotes honoured) and starts the
    // program directly, detached, without a shell. False when it cannot be started, with
    // the reason, for the user, in whyNot.
    virtual bool startDetached(const QString &commandLine, QString &whyNot) = 0;
};
