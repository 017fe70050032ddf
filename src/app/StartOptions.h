// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

// How the program was asked to start.
struct StartOptions
{
    bool inTray = false; // --tray: hidden in the notification area where there is one
};

// Reads the program's arguments (the first is the program). --help and --version print
// their answer on standard output, and a wrong argument prints an error on standard error;
// then there is no start but an exit code. Needs no QCoreApplication, so it answers without
// a display. Qt's own options (-platform, -display, -style, ...) pass for QApplication.
struct CommandLineResult
{
    std::optional<StartOptions> start;
    int exitCode = 0; // when there is no start
};
CommandLineResult readCommandLine(const QStringList &arguments);
