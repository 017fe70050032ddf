// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <glib.h>

#include <algorithm>

std::optional<QStringList> splitCommandLine(const QString &commandLine, QString *whyNot)
{
    gint argc = 0;
    gchar **argv = nullptr;
    GError *error = nullptr;
    if (!g_shell_parse_argv(commandLine.toUtf8().constData(), &argc, &argv, &error)) {
        if (whyNot)
            *whyNot = QString::fromUtf8(error->message);
        g_error_free(error);
        return std::nullopt;
    }
    QStringList words;
    for (gint i = 0; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    g_strfreev(argv);
    return words;
}

QString quoteCommandLineWord(const QString &word)
{
    // Letters, digits and these marks mean nothing to the splitting.
    static const QString plain = QStringLiteral("/._-+,:=@%");
    const bool needsQuotes = word.isEmpty() || std::any_of(word.cbegin(), word.cend(), [](QChar c) {
                                 return !(c.isLetterOrNumber() || plain.contains(c));
                             });
    if (!needsQuotes)
        return word;
    gchar *quoted = g_shell_quote(word.toUtf8().constData());
    const QString result = QString::fromUtf8(quoted);
    g_free(quoted);
    return result;
}
