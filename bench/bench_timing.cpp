// SPDX-License-Identifier: GPL-3.0-or-later
// How punctually the real tickTimer ticks. The main window is built with the real Linux clock
// and the fake services for everything else; the benchmark watches the timer named
// "tickTimer" from outside: an event filter notes the moment each timer event is delivered,
// before the tick runs, and a slot after the tick notes the second the tick showed.
//
// bench_timing [--seconds N]   (default 600)
// Prints, for every tick, how long after the wall-clock second it showed began it started
// (median, 99th percentile, worst), the tick's own duration, and every second skipped or shown
// twice.
#include "BenchSupport.h"
#include "FakePlatform.h"
#include "alarm/LastCheckFile.h"
#include "app/MainWindow.h"
#include "platform/LinuxSystemClock.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

std::int64_t realtimeNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct TickRecord
{
    std::int64_t startNs = 0; // CLOCK_REALTIME when the timer event was delivered
    std::int64_t endNs = 0;   // when the tick had run
    qint64 shownSecond = 0;   // the UTC second the tick showed, seconds since the epoch
};

class TimerWatch : public QObject
{
public:
    std::vector<TickRecord> ticks;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ticks.push_back({realtimeNs(), 0, 0});
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString settingsPath = Bench::UseSettingsFile(dir.path(), Bench::SettingsText(0, true));

    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype secondsAt = args.indexOf(QLatin1String("--seconds"));
    const int seconds =
        secondsAt > 0 && secondsAt + 1 < args.size() ? args[secondsAt + 1].toInt() : 600;

    FakePlatform fakes;
    LinuxSystemClock clock;
    Platform platform{
        clock,       fakes.sound,      fakes.launcher, fakes.shell,    fakes.dateTimePanel,
        fakes.power, fakes.timeSetter, fakes.messages, fakes.trayHost, fakes.autostart,
        fakes.sleep, fakes.notifier};
    SettingsFile settings(settingsPath);
    LastCheckFile lastCheck(dir.filePath(QStringLiteral("last-check")));
    MainWindow window(platform, settings, lastCheck);
    window.show();

    auto *timer = window.findChild<QTimer *>(QStringLiteral("tickTimer"));
    if (!timer) {
        std::fprintf(stderr, "no QTimer named tickTimer\n");
        return 1;
    }
    TimerWatch watch;
    watch.ticks.reserve(std::size_t(seconds) + 10);
    timer->installEventFilter(&watch);
    QObject::connect(timer, &QTimer::timeout, &window, [&] {
        if (watch.ticks.empty())
            return;
        TickRecord &last = watch.ticks.back();
        last.endNs = realtimeNs();
        last.shownSecond = window.clockState().readings.utc.toSecsSinceEpoch();
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();

    // The first tick follows the start-up at an arbitrary moment; judge the rest.
    std::vector<double> lateMs;
    std::vector<double> durationMs;
    int skipped = 0;
    int twice = 0;
    for (std::size_t i = 1; i < watch.ticks.size(); ++i) {
        const TickRecord &t = watch.ticks[i];
        if (t.endNs == 0)
            continue;
        // Measured from the start of the second the tick showed: a tick that starts a little
        // early but reads the clock after the second has begun counts as early, not late.
        lateMs.push_back(double(t.startNs - t.shownSecond * 1000000000) / 1e6);
        durationMs.push_back(double(t.endNs - t.startNs) / 1e6);
        const qint64 step = t.shownSecond - watch.ticks[i - 1].shownSecond;
        if (step == 0) {
            ++twice;
            std::printf("second shown twice: %lld\n", static_cast<long long>(t.shownSecond));
        } else if (step > 1) {
            skipped += int(step - 1);
            std::printf("skipped %lld second(s) before %lld\n", static_cast<long long>(step - 1),
                        static_cast<long long>(t.shownSecond));
        } else if (step < 0) {
            std::printf("clock went back %lld s before %lld\n", static_cast<long long>(-step),
                        static_cast<long long>(t.shownSecond));
        }
    }
    std::printf("ticks judged: %zu over %d s\n", lateMs.size(), seconds);
    std::printf("start after the second began: %s\n",
                qPrintable(Bench::Describe(Bench::Summarise(lateMs), "ms", 2)));
    std::printf("tick duration:                %s\n",
                qPrintable(Bench::Describe(Bench::Summarise(durationMs), "ms", 2)));
    std::printf("seconds skipped: %d, seconds shown twice: %d\n", skipped, twice);
    return 0;
}
