#pragma once

// The plain day arithmetic of the bar stamps and trading hours, for the functions of bartime.h
// that run in line for every quote.

#include "common/series/time_period.h"

namespace Common {
namespace DataArray {
namespace Private {

// Up to this time (10000-01-01 00:00 UTC) the day arithmetic below gives what gmtime_r and
// timegm give: UTC days are 86,400 seconds and 1970-01-01 was a Thursday.
constexpr long long kPlainLimit = 253402300800LL;

inline bool isPlainTime(long long t)
{
    return t >= 0 && t < kPlainLimit;
}

inline int weekdayOf(long long t)
{
    return static_cast<int>((t / 86400 + 4) % 7);
}

inline long long dayStartOf(long long t)
{
    return t - t % 86400;
}

// The stamp of a plain time t for intraday bars of minutesPerBar > 0 minutes: the end of its
// interval, counted from the hour for bars under an hour and from the day for longer ones.
inline long long intradayStamp(long long t, long long minutesPerBar)
{
    long long cut;
    long long step;
    if (minutesPerBar < 60) {
        const long long minute = t % 3600 / 60;
        cut = t - t % 3600 + (minute - minute % minutesPerBar) * 60;
        step = minutesPerBar * 60;
    } else {
        const long long hours = minutesPerBar / 60;
        const long long hour = t % 86400 / 3600;
        cut = dayStartOf(t) + (hour - hour % hours) * 3600;
        step = hours * 3600;
    }
    return cut == t ? t : cut + step;
}

// Out of line: the stamps of every other period and time, and the closed hours of times outside
// the plain range.
long long cutOffTimeByCalendar(long long* t, time_period& p, long long seconds);
bool checkDisableIntervalByCalendar(long long t);

} // namespace Private
} // namespace DataArray
} // namespace Common
