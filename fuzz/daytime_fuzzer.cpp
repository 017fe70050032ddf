// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for what a time server may send: the bytes are an answer as the Daytime
// request collects it, and also, read as text, a time server named in the settings file.
// Nothing may crash; an answer that is taken must say what its text says.
#include "timesync/DaytimeAnswer.h"
#include "timesync/TimeServer.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, QByteArrayView input)
{
    std::fprintf(stderr, "daytime fuzzer: %s\ninput: %s\n", what,
                 input.toByteArray().toPercentEncoding().constData());
    std::abort();
}

int digits(QByteArrayView text, qsizetype at, qsizetype count)
{
    return text.sliced(at, count).toByteArray().toInt();
}

// The request keeps at most one byte more than the longest answer and stops reading once a
// line has ended; the answer is then read, as it is when the server closes.
void collect(QByteArrayView input)
{
    QByteArray answer;
    qsizetype at = 0;
    std::size_t chunk = input.isEmpty() ? 1 : std::size_t(uchar(input[0]) % 64) + 1;
    while (at < input.size()) {
        const qsizetype room = MaxDaytimeAnswer + 1 - answer.size();
        if (room <= 0)
            break;
        const qsizetype take = std::min<qsizetype>({qsizetype(chunk), room, input.size() - at});
        answer += input.sliced(at, take);
        at += take;
        if (daytimeLineEnded(answer))
            break;
    }
    const auto parsed = parseNistDaytime(answer);
    if (!parsed)
        return;
    if (answer.size() > MaxDaytimeAnswer || !parsed->date.isValid() || !parsed->time.isValid())
        fail("an answer taken that is too long or has no valid date and time", answer);
    if (parsed->date.toJulianDay() - 2400001 != digits(answer, 1, 5) ||
        parsed->date.year() % 100 != digits(answer, 7, 2) ||
        parsed->date.month() != digits(answer, 10, 2) ||
        parsed->date.day() != digits(answer, 13, 2))
        fail("the date taken is not the one sent", answer);
    if (parsed->time.hour() != digits(answer, 16, 2) ||
        parsed->time.minute() != digits(answer, 19, 2) ||
        parsed->time.second() != digits(answer, 22, 2))
        fail("the time taken is not the one sent", answer);
    if (answer[30] != '0')
        fail("an answer taken from an unhealthy server", answer);
}

void timeServer(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const auto server = parseTimeServer(text);
    if (server && (server->host.isEmpty() || server->port == 0))
        fail("a time server without host or port", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    collect(input.size() > 1 ? input.sliced(1) : QByteArrayView());
    parseNistDaytime(input);
    daytimeLineEnded(input);
    timeServer(input);
    return 0;
}
