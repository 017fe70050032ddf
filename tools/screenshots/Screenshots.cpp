// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the screenshots of the README, the AppStream metadata and docs/screenshots: the real
// windows, built on the fake platform at a fixed time with a prepared settings file, grabbed
// as PNG files, in English in the output folder and in each shipped language in a folder of
// its own (de/, fr/, ...).
//
// Usage: horavia_screenshots <output folder> [language...]
// Run it on a real display server (scripts/screenshots.sh uses Xvfb) so fonts and the
// style are those a desktop user sees; QT_SCALE_FACTOR=2 gives them at 200 %.

#include "FakePlatform.h"
#include "WindowFit.h"
#include "accessories/CalendarWindow.h"
#include "accessories/TimeTipWindow.h"
#include "alarm/AlarmEditor.h"
#include "alarm/AlarmNotice.h"
#include "alarm/AlarmStore.h"
#include "alarm/FileChooser.h"
#include "alarm/LastCheckFile.h"
#include "alarm/MissedAlarmsDialog.h"
#include "alarm/ShutdownCountdown.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "clock/ClockArithmetic.h"
#include "settings/SettingsFile.h"
#include "worldclock/SetUserClockDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A Sunday morning in London in winter, so the local zone is UTC; not on a half hour, so no
// time tip opens.
const QDateTime ShotTime(QDate(2026, 12, 13), QTime(10, 42, 17), Qt::UTC);

// Four world clocks other than the defaults, none of them on summer time in December, and
// two alarms: lunch today, and a wake-up call on weekdays.
constexpr char SettingsText[] = R"([User Clock]
Clock1=-03:00Buenos Aires
Clock2=+01:00Berlin
Clock3=+05:30New Delhi
Clock4=+09:00Tokyo

[Alarm1]
ATime=2026-12-13 12:15:00
ADays=100000000
AMessage=Lunch with Maria\nTable for two at Rosa's
AWavFile=1
AExeFile=0
ACloseInfo=0

[Alarm2]
ATime=2026-12-13 07:00:00
ADays=001111100
AMessage=Time to get up
AWavFile=1
AExeFile=0
ACloseInfo=0
)";

class NoFileChooser final : public FileChooser
{
public:
    void chooseFile(QWidget *, Kind, std::function<void(const QString &)>) override {}
};

bool save(QWidget &window, const QDir &folder, const QString &name)
{
    window.show();
    QApplication::processEvents();
    const QString file = folder.filePath(name);
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "horavia_screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    window.hide();
    return true;
}

// Every window in the language installed now, saved in folder.
bool saveWindows(const QString &settingsPath, const QDir &folder)
{
    FakePlatform fakes;
    fakes.clock.setUtcOffset(0);
    fakes.clock.setLocal(ShotTime);
    Platform platform = fakes.platform();

    bool ok = true;
    // The user has picked a zone without summer time for the zone line.
    SettingsFile settings(settingsPath);
    LastCheckFile lastCheck(QFileInfo(settingsPath).dir().filePath(QStringLiteral("last-check")));
    MainWindow window(platform, settings, lastCheck);
    auto *zones = window.findChild<QComboBox *>(QStringLiteral("zoneCombo"));
    if (zones)
        zones->setCurrentIndex(zones->findText(QStringLiteral("Hawaii"), Qt::MatchContains));
    window.tick();
    ok = save(window, folder, QStringLiteral("main-window.png")) && ok;

    // The dialog opens on the clocks in use, as the window opens it.
    SetUserClockDialog setUserClock(WorldClockStore(settings).read(settings.read()), &window);
    ok = save(setUserClock, folder, QStringLiteral("set-user-clock.png")) && ok;

    const AlarmStore alarms(settings);
    NoFileChooser files;
    AlarmEditor editor(alarms.read(2), ShotTime, files, &window);
    ok = save(editor, folder, QStringLiteral("alarm-editor.png")) && ok;

    AlarmNotice notice(&window);
    notice.showAlarm(1, alarms.read(1).value_or(Alarm()).message);
    ok = save(notice, folder, QStringLiteral("alarm-notice.png")) && ok;

    ShutdownCountdown countdown(fakes.power, &window, std::chrono::hours(1));
    ok = save(countdown, folder, QStringLiteral("shutdown-countdown.png")) && ok;

    MissedAlarmsDialog missed(&window);
    missed.add({{ShotTime.addSecs(-3 * 3600 - 17 * 60 - 17), QStringLiteral("Time to get up")}});
    ok = save(missed, folder, QStringLiteral("missed-alarms.png")) && ok;

    CalendarWindow calendar(fakes.clock, &window);
    ok = save(calendar, folder, QStringLiteral("calendar.png")) && ok;

    AboutDialog about(fakes.shell, &window);
    ok = save(about, folder, QStringLiteral("about.png")) && ok;

    TimeTipWindow tip;
    tip.setTimeText(formatLongTime(QTime(11, 0)));
    ok = save(tip, folder, QStringLiteral("time-tip.png")) && ok;
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // The settings file lives in a scratch folder; the locale decides the date formats.
    QTemporaryDir config;
    if (!config.isValid() || !QDir(config.path()).mkpath(QStringLiteral("horavia")))
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("LC_ALL", "en_GB.UTF-8");
    qputenv("LANG", "en_GB.UTF-8");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("horavia"));
    if (argc < 2) {
        std::fputs("usage: horavia_screenshots <output folder> [language...]\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QStringList languages;
    for (int i = 2; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]);
    if (languages.isEmpty()) {
        languages = fitLanguages();
        languages.removeAll(QStringLiteral("pseudo"));
    }

    const QString settingsPath =
        QDir(config.path()).filePath(QStringLiteral("horavia/Horavia.ini"));
    QFile settingsText(settingsPath);
    if (!settingsText.open(QIODevice::WriteOnly) || settingsText.write(SettingsText) < 0)
        return 1;
    settingsText.close();

    bool ok = true;
    for (const QString &language : languages) {
        const LanguageScope scope(language);
        const QDir languageFolder(language == u"en" ? folder.path() : folder.filePath(language));
        if (!languageFolder.mkpath(QStringLiteral(".")))
            return 1;
        ok = saveWindows(settingsPath, languageFolder) && ok;
    }
    return ok ? 0 : 1;
}
