// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

// How the program was asked to start.
struct StartOptions
{
    bool inTray = false; // --tray: hidden in the notification area where there is one
};

// Reads the program's arguments (the first is the program). --help and --version have an
// answer for standard output, and a wrong argument an error for standard error; then there is
// no start but an exit code. Prints nothing and needs no QCoreApplication, so it answers
// without a display; with one whose translators are installed the answer is translated. Qt's
// own options (-platform, -display, -style, ...) pass for QApplication.
struct CommandLineResult
{
    std::optional<StartOptions> start;
    int exitCode = 0; // when there is no start
    QString answer;   // when there is no start: the help, the version or the error
};
CommandLineResult readCommandLine(const QStringList &arguments);

// Prints the answer: on standard output for exit code 0, else on standard error.
void printAnswer(const CommandLineResult &result);
