// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// What the benchmarks share: the settings file they run on, the figures they print and the
// counters the kernel keeps for this process.
namespace Bench {

// A settings file as a user who keeps four world clocks and twenty alarms has it; none of
// the alarms is due between 12:00 and 13:00; with neverDue none is due at any time (the
// every-day and selected-day alarms have no day ticked). With padTo above its natural size, a block
// of comment lines at the top (a hand-edited file) makes it that many bytes: every look-up then
// scans the whole block before it finds its section. The block's lines are lineLength bytes long
// with their line feed; 1 makes them blank lines, the most lines a size holds.
QByteArray SettingsText(qsizetype padTo = 0, bool neverDue = false, int lineLength = 80);

// Writes the settings file in a fresh folder under dir and returns its path, for the
// SettingsFile the benchmark hands to the window.
QString UseSettingsFile(const QString &dir, const QByteArray &text);

// Percentiles of a sample, in the sample's unit.
struct Summary
{
    double median = 0;
    double p90 = 0;
    double p99 = 0;
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};
Summary Summarise(std::vector<double> sample);
// "median 0.123 ms (p90 ..., p99 ..., min ..., max ..., n=...)"
QString Describe(const Summary &summary, const char *unit, int decimals = 3);

// Read system calls made by this process so far (syscr in /proc/self/io).
std::int64_t ReadSyscalls();

// Nanoseconds on the monotonic clock.
std::int64_t NowNs();

// Heap allocations made by this process so far; -1 when the counter is not built in
// (sanitizer builds replace the allocator themselves).
std::int64_t Allocations();

} // namespace Bench
