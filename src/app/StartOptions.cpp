// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartOptions.h"

#include "app/ProductInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Options QApplication reads itself; they are accepted here and left to it.
void acceptQtOptions(QCommandLineParser &parser)
{
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
          "style", "stylesheet", "session", "qwindowgeometry", "qwindowicon", "qwindowtitle"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLineResult readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "StartOptions", "Local time, four world clocks and alarms in the notification area."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("StartOptions", "Displays help on commandline options."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("StartOptions", "Displays version information."));
    const QCommandLineOption tray(
        QStringLiteral("tray"),
        QCoreApplication::translate(
            "StartOptions", "Starts hidden in the notification area (shown where there is none)."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(tray);
    acceptQtOptions(parser);

    if (!parser.parse(arguments)) {
        return {std::nullopt, 1,
                QCoreApplication::translate("StartOptions",
                                            "horavia: %1\nTry 'horavia --help' for more "
                                            "information.\n")
                    .arg(parser.errorText())};
    }
    if (parser.isSet(help)) {
        // Without a QCoreApplication the parser cannot name the program.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("horavia"));
        return {std::nullopt, 0, text};
    }
    if (parser.isSet(version)) {
        return {std::nullopt, 0, QStringLiteral("horavia %1\n").arg(productVersion())};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {std::nullopt, 1,
                QCoreApplication::translate("StartOptions",
                                            "horavia: unexpected argument '%1'\nTry 'horavia "
                                            "--help' for more information.\n")
                    .arg(parser.positionalArguments().constFirst())};
    }
    return {StartOptions{parser.isSet(tray)}, 0, {}};
}

void printAnswer(const CommandLineResult &result)
{
    std::FILE *stream = result.exitCode == 0 ? stdout : stderr;
    std::fputs(result.answer.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
