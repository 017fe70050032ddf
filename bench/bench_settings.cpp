// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsFile's read (with a look-up in what it read), write and removeSection on settings
// files of 1 KiB, 64 KiB and 1 MiB (the last a hand-edited extreme). The file is alarm
// sections; the entry looked up is in the last one, so every operation walks the whole file. For
// each size: the median time of each operation, its time per KiB, and its read system calls and
// heap allocations: a file of more lines must not cost more system calls or allocations.
//
// bench_settings [--dir FOLDER] [--quick]
#include "BenchSupport.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

QByteArray sectionText(int n)
{
    return "[Alarm" + QByteArray::number(n) +
           "]\nATime=2026-01-01 07:15:00\nADays=011111111\nAMessage=Wake up\n"
           "AWavFile=1\nAExeFile=0\nACloseInfo=0\n";
}

// "[User Clock]" and alarm-like sections up to about size bytes; returns the last
// section's number.
QByteArray fileOfSize(qsizetype size, int &lastSection)
{
    QByteArray text = "[User Clock]\nClock1=+00:00London\nClock2=+01:00Paris\n";
    int n = 0;
    while (text.size() + sectionText(n + 1).size() <= size)
        text += sectionText(++n);
    text += QByteArray(std::max<qsizetype>(0, size - text.size() - 1), ';') + "\n";
    text += sectionText(++n);
    lastSection = n;
    return text;
}

// The six keys of an alarm, with a message that tells one write from the next.
QList<SettingsEntry> alarmEntries(const char *message)
{
    return {{QStringLiteral("ATime"), QStringLiteral("2026-01-01 07:15:00")},
            {QStringLiteral("ADays"), QStringLiteral("011111111")},
            {QStringLiteral("AMessage"), QString::fromLatin1(message)},
            {QStringLiteral("AWavFile"), QStringLiteral("1")},
            {QStringLiteral("AExeFile"), QStringLiteral("0")},
            {QStringLiteral("ACloseInfo"), QStringLiteral("0")}};
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

struct Figures
{
    Bench::Summary timeUs;
    double readsPerOp = 0;
    double allocsPerOp = 0;
};

// Runs op reps times after a short warm-up; before runs untimed before each call. The read
// calls that taking the figures costs itself are taken off.
Figures run(int reps, const std::function<void(int)> &op,
            const std::function<void()> &before = nullptr)
{
    static const double ownReads = [] {
        const std::int64_t r0 = Bench::ReadSyscalls();
        const std::int64_t r1 = Bench::ReadSyscalls();
        return double(r1 - r0);
    }();
    for (int i = 0; i < 3; ++i) {
        if (before)
            before();
        op(i);
    }
    std::vector<double> us;
    std::int64_t reads = 0;
    std::int64_t allocs = 0;
    for (int i = 0; i < reps; ++i) {
        if (before)
            before();
        const std::int64_t r0 = Bench::ReadSyscalls();
        const std::int64_t a0 = Bench::Allocations();
        const std::int64_t t0 = Bench::NowNs();
        op(i);
        const std::int64_t t1 = Bench::NowNs();
        allocs += Bench::Allocations() - a0;
        reads += Bench::ReadSyscalls() - r0;
        us.push_back(double(t1 - t0) / 1e3);
    }
    return {Bench::Summarise(us), double(reads) / reps - ownReads,
            Bench::Allocations() < 0 ? -1.0 : double(allocs) / reps};
}

void print(const char *what, qsizetype size, const Figures &f)
{
    const double kib = double(size) / 1024.0;
    std::printf("  %-28s median %10.1f us  (p90 %10.1f, max %10.1f)  %8.2f us/KiB  "
                "reads/op %.1f  allocs/op %s\n",
                what, f.timeUs.median, f.timeUs.p90, f.timeUs.max, f.timeUs.median / kib,
                f.readsPerOp,
                f.allocsPerOp < 0 ? "n/a" : qPrintable(QString::number(f.allocsPerOp, 'f', 1)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool quick = args.contains(QLatin1String("--quick"));
    const qsizetype dirAt = args.indexOf(QLatin1String("--dir"));
    QTemporaryDir dir(dirAt > 0 && dirAt + 1 < args.size()
                          ? args[dirAt + 1] + QStringLiteral("/settings-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/settings-XXXXXX"));
    if (!dir.isValid())
        return 1;
    SettingsFile settings(dir.filePath(QStringLiteral("Horavia.ini")));
    const QString &path = settings.path();
    const QString clocks = QStringLiteral("User Clock");

    for (const qsizetype size : {qsizetype(1024), qsizetype(64 * 1024), qsizetype(1024 * 1024)}) {
        int last = 0;
        const QByteArray text = fileOfSize(size, last);
        const QString lastSection = QStringLiteral("Alarm%1").arg(last);
        const QString middleSection = QStringLiteral("Alarm%1").arg(std::max(1, last / 2));
        writeFile(path, text);
        std::printf("file of %lld bytes, %lld lines, %d sections:\n",
                    static_cast<long long>(text.size()), static_cast<long long>(text.count('\n')),
                    last + 1);

        const int readReps = quick ? 100 : (size > 100000 ? 300 : 2000);
        const int writeReps = quick ? 20 : (size > 100000 ? 60 : 300);

        print("read + value, last section", size, run(readReps, [&](int) {
                  settings.read().value(lastSection, QStringLiteral("ACloseInfo"));
              }));
        print("read + value, missing key", size, run(readReps, [&](int) {
                  settings.read().value(lastSection, QStringLiteral("Missing"));
              }));
        print("read + value, first section", size,
              run(readReps, [&](int) { settings.read().value(clocks, QStringLiteral("Clock1")); }));
        print("write, last section", size, run(writeReps, [&](int i) {
                  settings.write(lastSection,
                                 {{QStringLiteral("AMessage"),
                                   i % 2 ? QStringLiteral("Odd") : QStringLiteral("Even")}});
              }));
        // The alarm editor's save: the six keys of one alarm in one write.
        print("write 6 keys, last section", size, run(writeReps, [&](int i) {
                  settings.write(lastSection, alarmEntries(i % 2 ? "Odd" : "Even"));
              }));
        print("removeSection, middle", size,
              run(
                  writeReps, [&](int) { settings.removeSection(middleSection); },
                  [&] { writeFile(path, text); }));
        print("removeSection, missing", size, run(readReps, [&](int) {
                  settings.removeSection(QStringLiteral("No Such Section"));
              }));
    }
    return 0;
}
