#pragma once

// The dealing server's comparisons and roundings of money and prices.

#include "common/numbers/numbers.h"

#include <cmath>
#include <cstdint>

namespace ArenaDealing {

constexpr double kEpsilon = 2.220446049250313e-16; // 2^-52

inline bool IsEqual(double a, double b)
{
    return Common::double_eq(a, b, kEpsilon);
}

inline bool IsZero(double value)
{
    return IsEqual(value, 0.0);
}

// Truncation toward zero that stays defined for values from the wire: NaN gives 0, values beyond
// the range give its ends.
inline int64_t ToInt64(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775807.0)
        return INT64_MAX;
    if (v <= -9223372036854775808.0)
        return INT64_MIN;
    return int64_t(v);
}

inline int32_t ToInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return int32_t(v);
}

// round(v) of the dealing server: half away from zero, to an integer.
inline int64_t RoundToInt(double v)
{
    return ToInt64(Common::RoundDouble(v, 0));
}

// A limit given as an amount of money: 0 and -1 mean none.
inline uint8_t LimitFlag(double amount)
{
    return IsZero(amount) || IsEqual(amount, -1.0) ? 0 : 1;
}

// The commission rate of an instrument, 0.0004 when the worker does not know it.
double CommissionRate(int instrumentId);
// The digits of an instrument as the worker reports them, `fallback` without one.
int Precision(int instrumentId, int fallback);

} // namespace ArenaDealing
