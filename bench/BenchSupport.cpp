// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Bench {

QByteArray SettingsText(qsizetype padTo, bool neverDue, int lineLength)
{
    QByteArray body = "[User Clock]\n"
                      "Clock1=+00:00London\n"
                      "Clock2=+01:00Paris\n"
                      "Clock3=+09:00Tokyo\n"
                      "Clock4=-05:00New York\n";
    // Seven every-day alarms, seven on selected days and six for one day each, all at
    // night or on other days, so that none rings between 12:00 and 13:00.
    for (int slot = 1; slot <= 20; ++slot) {
        QByteArray days;
        QByteArray time;
        if (slot <= 7) {
            days = neverDue ? "000000000" : "011111111";
            time = "2026-01-01 0" + QByteArray::number(slot) + ":15:00";
        } else if (slot <= 14) {
            days = neverDue ? "000000000" : "001010100";
            time = "2026-01-01 2" + QByteArray::number(slot % 4) + ":45:30";
        } else {
            days = "100000000";
            time = "2025-12-" + QByteArray::number(10 + slot) + " 12:30:00";
        }
        body += "[Alarm" + QByteArray::number(slot) + "]\n";
        body += "ATime=" + time + "\n";
        body += "ADays=" + days + "\n";
        body += "AMessage=Alarm number " + QByteArray::number(slot) + "\\nsecond line\n";
        body += "AWavFile=1\n";
        body += "AExeFile=0\n";
        body += "ACloseInfo=0\n";
    }

    QByteArray padding;
    if (padTo > body.size()) {
        const QByteArray line = lineLength <= 1   ? QByteArray("\n")
                                : lineLength == 2 ? QByteArray(";\n")
                                                  : "; " + QByteArray(lineLength - 3, 'x') + "\n";
        const qsizetype room = padTo - body.size();
        padding = line.repeated(room / line.size());
        padding += QByteArray(room - padding.size(), '\n');
    }
    return padding + body;
}

QString UseSettingsFile(const QString &dir, const QByteArray &text)
{
    const QString config = dir + QStringLiteral("/config");
    QDir().mkpath(config + QStringLiteral("/horavia"));
    const QString path = config + QStringLiteral("/horavia/Horavia.ini");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
    return path;
}

Summary Summarise(std::vector<double> sample)
{
    Summary s;
    if (sample.empty())
        return s;
    std::sort(sample.begin(), sample.end());
    const auto at = [&](double q) {
        const std::size_t i =
            std::min(sample.size() - 1, std::size_t(std::ceil(q * double(sample.size())) - 1));
        return sample[i];
    };
    s.count = sample.size();
    s.min = sample.front();
    s.max = sample.back();
    s.median = sample.size() % 2 ? sample[sample.size() / 2]
                                 : (sample[sample.size() / 2 - 1] + sample[sample.size() / 2]) / 2;
    s.p90 = at(0.90);
    s.p99 = at(0.99);
    return s;
}

QString Describe(const Summary &s, const char *unit, int decimals)
{
    const auto n = [decimals](double v) { return QString::number(v, 'f', decimals); };
    const QString u = QString::fromLatin1(unit);
    return QStringLiteral("median %1 %2 (p90 %3, p99 %4, min %5, max %6, n=%7)")
        .arg(n(s.median), u, n(s.p90), n(s.p99), n(s.min), n(s.max))
        .arg(s.count);
}

std::int64_t ReadSyscalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

std::int64_t NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace Bench
