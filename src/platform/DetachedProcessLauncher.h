// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProcessLauncher.h"

// Splits the command line as a POSIX shell does (quotes and backslashes honoured, no
// expansion; see CommandLine.h) and starts the program directly with
// QProcess::startDetached, no shell.
class DetachedProcessLauncher final : public ProcessLauncher
{
public:
    bool startDetached(const QString &commandLine, QString &whyNot) override;
};
