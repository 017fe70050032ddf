// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command-line rules of the program launcher, both ways: words are split as a POSIX
// shell splits them (quotes and backslashes honoured, no expansion), and a word is quoted
// so that splitting gives it back unchanged.

// The words of commandLine; none, with the reason in whyNot, when it does not split (an
// open quote, say).
std::optional<QStringList> splitCommandLine(const QString &commandLine, QString *whyNot = nullptr);
// word as one word of a command line: unchanged when nothing in it needs quoting.
QString quoteCommandLineWord(const QString &word);
