// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DetachedProcessLauncher.h"

#include <QProcess>
#include <QStringList>

#include <glib.h>

#include <optional>

namespace {

std::optional<QStringList> splitCommandLine(const QString &commandLine)
{
    gint argc = 0;
    gchar **argv = nullptr;
    if (!g_shell_parse_argv(commandLine.toUtf8().constData(), &argc, &argv, nullptr))
        return std::nullopt;
    QStringList words;
    for (gint i = 0; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    g_strfreev(argv);
    return words;
}

} // namespace

bool DetachedProcessLauncher::startDetached(const QString &commandLine)
{
    const std::optional<QStringList> words = splitCommandLine(commandLine);
    if (!words || words->isEmpty() || words->first().isEmpty())
        return false;
    const QString program = words->first();
    return QProcess::startDetached(program, words->mid(1));
}
