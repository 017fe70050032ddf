// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one full tick of the main window: local line, four panels, zone line, alarm
// check and half-hour tip, on the offscreen platform with the fake platform services. The
// settings file holds four clocks and twenty alarms, none of them due.
//
// bench_tick [--ticks N] [--file-size BYTES [--line-length BYTES]] [--phases hidden,shown]
//   hidden: Tick() alone, the window in the tray;
//   shown:  Tick() and then the repaint it causes, the window on screen.
// With --ticks-only it runs N ticks of the hidden window and prints nothing else, for
// counting system calls from outside (strace -c).
#include "BenchSupport.h"
#include "FakePlatform.h"
#include "alarm/LastCheckFile.h"
#include "app/MainWindow.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Options
{
    int ticks = 1500;
    qsizetype fileSize = 0;
    int lineLength = 80;
    bool hidden = true;
    bool shown = true;
    bool ticksOnly = false;
};

Options parse(const QStringList &args)
{
    Options options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (arg == QLatin1String("--ticks")) {
            options.ticks = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--file-size")) {
            options.fileSize = next.toLongLong();
            ++i;
        } else if (arg == QLatin1String("--line-length")) {
            options.lineLength = next.toInt();
            ++i;
        } else if (arg == QLatin1String("--phases")) {
            options.hidden = next.contains(QLatin1String("hidden"));
            options.shown = next.contains(QLatin1String("shown"));
            ++i;
        } else if (arg == QLatin1String("--ticks-only")) {
            options.ticksOnly = true;
        }
    }
    return options;
}

// Ticks once a second of fake time from 12:00:05 on, so no full or half hour comes by
// within 1795 ticks; after that the clock starts again at 12:00:05.
void nextSecond(FakeSystemClock &clock, int tick)
{
    clock.setLocal(QDateTime(QDate(2026, 3, 2), QTime(12, 0, 5).addSecs(tick % 1795), Qt::UTC));
}

void measure(MainWindow &window, FakeSystemClock &clock, const Options &options, bool paint,
             const char *label)
{
    // A warm-up fills the caches and the labels' layouts.
    for (int tick = 0; tick < 50; ++tick) {
        nextSecond(clock, tick);
        window.tick();
        if (paint)
            QCoreApplication::processEvents();
    }
    std::vector<double> tickMs;
    std::vector<double> tickAndPaintMs;
    tickMs.reserve(std::size_t(options.ticks));
    const std::int64_t readsBefore = Bench::ReadSyscalls();
    const std::int64_t allocsBefore = Bench::Allocations();
    for (int tick = 0; tick < options.ticks; ++tick) {
        nextSecond(clock, 50 + tick);
        const std::int64_t start = Bench::NowNs();
        window.tick();
        const std::int64_t ticked = Bench::NowNs();
        tickMs.push_back(double(ticked - start) / 1e6);
        if (paint) {
            QCoreApplication::processEvents();
            tickAndPaintMs.push_back(double(Bench::NowNs() - start) / 1e6);
        }
    }
    const std::int64_t reads = Bench::ReadSyscalls() - readsBefore;
    const std::int64_t allocs = Bench::Allocations() - allocsBefore;

    std::printf("%s: Tick()                 %s\n", label,
                qPrintable(Bench::Describe(Bench::Summarise(tickMs), "ms")));
    if (paint) {
        std::printf("%s: Tick() and repaint     %s\n", label,
                    qPrintable(Bench::Describe(Bench::Summarise(tickAndPaintMs), "ms")));
    }
    std::printf("%s: read system calls per tick %.2f; heap allocations per tick %s\n", label,
                double(reads) / options.ticks,
                Bench::Allocations() < 0
                    ? "not counted"
                    : qPrintable(QString::number(double(allocs) / options.ticks, 'f', 1)));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const Options options = parse(args);

    const QByteArray text = Bench::SettingsText(options.fileSize, false, options.lineLength);
    const QString settingsPath = Bench::UseSettingsFile(dir.path(), text);

    QApplication app(argc, argv);
    FakePlatform fakes;
    Platform platform = fakes.platform();
    nextSecond(fakes.clock, 0);
    SettingsFile settings(settingsPath);
    LastCheckFile lastCheck(dir.filePath(QStringLiteral("last-check")));
    MainWindow window(platform, settings, lastCheck);

    if (options.ticksOnly) {
        for (int tick = 0; tick < options.ticks; ++tick) {
            nextSecond(fakes.clock, tick);
            window.tick();
        }
        return 0;
    }

    std::printf("settings file: %lld bytes, %lld lines\n", static_cast<long long>(text.size()),
                static_cast<long long>(text.count('\n')));
    if (options.hidden)
        measure(window, fakes.clock, options, false, "hidden");
    if (options.shown) {
        window.show();
        QCoreApplication::processEvents();
        measure(window, fakes.clock, options, true, "shown ");
    }
    return 0;
}
