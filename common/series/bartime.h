#pragma once

// Bar stamps and the closed hours of the trading week, all in UTC.

#include "common/series/bartime_p.h"
#include "common/series/time_period.h"

namespace Common {
namespace DataArray {

// Stamps *t with the time of its bar and returns it; seconds is the period's getCountSecond(*t).
// Intraday bars carry the end of their interval, longer bars their start.
inline long long cutOffTimeInStep(long long* t, time_period& p, long long seconds)
{
    // Intraday bars of a plain time, a live quote's case, without a call.
    if (p.kind() == 'I' && Private::isPlainTime(*t)) {
        const long long minutesPerBar = seconds / 60;
        if (p.count() >= 1 && p.count() <= 720 && minutesPerBar > 0)
            *t = Private::intradayStamp(*t, minutesPerBar);
        return *t;
    }
    return Private::cutOffTimeByCalendar(t, p, seconds);
}

bool isBorderTime(long long t, time_period& p, long long* out);

inline bool checkDisableInterval(long long t)
{
    if (Private::isPlainTime(t)) {
        const int weekday = Private::weekdayOf(t);
        return (weekday == 0 && t % 86400 < 21 * 3600) || (weekday == 6 && t % 86400 != 0);
    }
    return Private::checkDisableIntervalByCalendar(t);
}

bool checkDisableDayInterval(long long t, bool* sunday);

// True when t lies in trading hours for bars of period p.
inline bool updateCandle(long long t, time_period& p, bool* sunday)
{
    if (t < 0)
        return false;
    if (p.isIntraday())
        return !checkDisableInterval(t);
    return !checkDisableDayInterval(t, sunday);
}

bool createNewCandle(long long t, time_period& p, bool* sunday);

} // namespace DataArray
} // namespace Common
