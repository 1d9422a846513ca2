#pragma once

// Bar stamps and the closed hours of the trading week, all in UTC.

#include "common/series/time_period.h"

namespace Common {
namespace DataArray {

// Stamps *t with the time of its bar and returns it; seconds is the period's getCountSecond(*t).
// Intraday bars carry the end of their interval, longer bars their start.
long long cutOffTimeInStep(long long* t, time_period& p, long long seconds);
bool isBorderTime(long long t, time_period& p, long long* out);

bool checkDisableInterval(long long t);
bool checkDisableDayInterval(long long t, bool* sunday);
// True when t lies in trading hours for bars of period p.
bool updateCandle(long long t, time_period& p, bool* sunday);
bool createNewCandle(long long t, time_period& p, bool* sunday);

} // namespace DataArray
} // namespace Common
