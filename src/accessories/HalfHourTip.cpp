// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessories/HalfHourTip.h"

namespace {

constexpr int HalfHourSeconds = 30 * 60;
static_assert(SecondSpan::MaxCatchUp < HalfHourSeconds,
              "a range of seconds holds at most one full or half hour");

} // namespace

bool isTipSecond(const QTime &time)
{
    return time.isValid() && time.second() == 0 && time.minute() % 30 == 0;
}

bool HalfHourTip::isDue(const QDateTime &localNow)
{
    const std::optional<SecondRange> range = m_span.next(localNow);
    if (!range)
        return false;

    // The latest full or half hour not after the range's end; a range is far shorter than
    // half an hour, so no earlier one can lie inside it.
    const int intoHalfHour = range->last.time().msecsSinceStartOfDay() / 1000 % HalfHourSeconds;
    const QDateTime mark = range->last.addSecs(-intoHalfHour);
    if (!range->contains(mark) || mark == m_lastShown)
        return false;
    m_lastShown = mark;
    return true;
}
