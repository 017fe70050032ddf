// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/LastCheckFile.h"
#include "app/MainWindow.h"
#include "app/ProductInfo.h"
#include "app/SingleInstance.h"
#include "app/StartOptions.h"
#include "app/StartUpPreload.h"
#include "app/Translations.h"
#include "platform/AutostartEntry.h"
#include "platform/DataFolder.h"
#include "platform/DesktopDateTimePanel.h"
#include "platform/DesktopNotifier.h"
#include "platform/DesktopShellOpener.h"
#include "platform/DetachedProcessLauncher.h"
#include "platform/GStreamerSoundPlayer.h"
#include "platform/LinuxSystemClock.h"
#include "platform/LogindPowerControl.h"
#include "platform/LogindSleepMonitor.h"
#include "platform/Platform.h"
#include "platform/QtMessageBox.h"
#include "platform/TimedatedTimeSetter.h"
#include "platform/TrayHost.h"
#include "platform/WindowPlacement.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDBusConnection>

#include <cstdio>
#include <thread>

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayMissing()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer before anything needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineResult commandLine = readCommandLine(arguments);
    if (!commandLine.start) {
        // Translators need an application object; this one needs no display. Named "horavia"
        // whatever the path it was started by, as the help's usage line names it.
        int answeringArgc = 1;
        char name[] = "horavia";
        char *answeringArgv[] = {name, nullptr};
        QCoreApplication answering(answeringArgc, answeringArgv);
        installTranslations(answering, QLocale());
        printAnswer(readCommandLine(arguments));
        return commandLine.exitCode;
    }

    if (displayMissing()) {
        std::fputs("horavia: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "to run it without a desktop use: xvfb-run -a horavia\n",
                   stderr);
        return 1;
    }

    // The fonts are read on a second thread while this one connects to the display.
    const std::jthread fontConfiguration(preloadFontConfiguration);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("horavia"));
    QApplication::setApplicationVersion(productVersion());
    QApplication::setDesktopFileName(QStringLiteral("org.example.Horavia"));
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations(app, QLocale());

    SingleInstance instance(QDBusConnection::sessionBus(), QApplication::desktopFileName(),
                            SingleInstance::defaultFolder());
    if (!instance.claim(activationRequest()))
        return 0;
    // Likewise the image plug-ins, while the main window is built.
    const std::jthread imageFormats(preloadImageFormats);

    LinuxSystemClock clock;
    GStreamerSoundPlayer sound(dataFile(QStringLiteral("Wav/Wav.WAV")));
    DetachedProcessLauncher launcher;
    DesktopShellOpener shell;
    DesktopDateTimePanel dateTimePanel;
    LogindPowerControl power;
    TimedatedTimeSetter timeSetter;
    QtMessageBox messages;
    DesktopTrayHost trayHost;
    // The entry starts this very program: an installed one from its installed place, one in
    // a build folder or portable copy from there.
    XdgAutostartEntry autostart(XdgAutostartEntry::defaultPath(),
                                QCoreApplication::applicationFilePath());
    LogindSleepMonitor sleep;
    FreedesktopNotifier notifier(QDBusConnection::sessionBus());
    Platform platform{clock,      sound,    launcher, shell,     dateTimePanel, power,
                      timeSetter, messages, trayHost, autostart, sleep,         notifier};

    SettingsFile settings(SettingsFile::defaultPath());
    LastCheckFile lastCheck(LastCheckFile::defaultPath());
    MainWindow window(platform, settings, lastCheck);
    QObject::connect(&instance, &SingleInstance::showRequested, &window,
                     [&window](const QVariantMap &platformData) {
                         takeActivationToken(platformData);
                         window.restore();
                     });
    QObject::connect(&window, &MainWindow::exitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&window, &MainWindow::startedUp, &sleep,
                     [&sleep] { sleep.listen(QDBusConnection::systemBus()); });
    if (commandLine.start->inTray)
        window.startInTray();
    else
        window.show();
    return app.exec();
}
