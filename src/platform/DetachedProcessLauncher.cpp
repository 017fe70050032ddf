// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DetachedProcessLauncher.h"

#include "platform/CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Why program cannot be run, or nothing when it looks runnable. QProcess reports a failed
// detached start without a reason, so the usual ones are found first.
QString whyNotRunnable(const QString &program)
{
    if (!program.contains(QLatin1Char('/'))) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return QCoreApplication::translate("DetachedProcessLauncher", "%1 was not found")
                .arg(program);
        return {};
    }
    const QFileInfo file(program);
    if (!file.exists())
        return QCoreApplication::translate("DetachedProcessLauncher", "%1 does not exist")
            .arg(program);
    if (file.isDir())
        return QCoreApplication::translate("DetachedProcessLauncher", "%1 is a folder")
            .arg(program);
    if (!file.isExecutable())
        return QCoreApplication::translate("DetachedProcessLauncher",
                                           "%1 may not be run (no permission)")
            .arg(program);
    return {};
}

} // namespace

bool DetachedProcessLauncher::startDetached(const QString &commandLine, QString &whyNot)
{
    const std::optional<QStringList> words = splitCommandLine(commandLine, &whyNot);
    if (!words)
        return false;
    if (words->isEmpty() || words->first().isEmpty()) {
        whyNot = QCoreApplication::translate("DetachedProcessLauncher",
                                             "the command line names no program");
        return false;
    }
    QProcess process;
    process.setProgram(words->first());
    process.setArguments(words->mid(1));
    whyNot = whyNotRunnable(process.program());
    if (!whyNot.isEmpty())
        return false;
    if (!process.startDetached()) {
        whyNot = process.errorString();
        return false;
    }
    return true;
}
