// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartOptions.h"

#include "app/ProductInfo.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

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
    parser.setApplicationDescription(
        QStringLiteral("Local time, four world clocks and alarms in the notification area."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    const QCommandLineOption tray(
        QStringLiteral("tray"),
        QStringLiteral("Starts hidden in the notification area (shown where there is none)."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(tray);
    acceptQtOptions(parser);

    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("horavia: %1\nTry 'horavia --help' for more information.\n")
                          .arg(parser.errorText()));
        return {std::nullopt, 1};
    }
    if (parser.isSet(help)) {
        // Without a QCoreApplication the parser cannot name the program.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("horavia"));
        print(stdout, text);
        return {std::nullopt, 0};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("horavia %1\n").arg(productVersion()));
        return {std::nullopt, 0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("horavia: unexpected argument '%1'\nTry 'horavia --help' "
                                     "for more information.\n")
                          .arg(parser.positionalArguments().constFirst()));
        return {std::nullopt, 1};
    }
    return {StartOptions{parser.isSet(tray)}, 0};
}
