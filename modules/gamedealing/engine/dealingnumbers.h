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

// round(v) of the dealing server: half away from zero, to an integer.
inline int64_t RoundToInt(double v)
{
    return int64_t(Common::RoundDouble(v, 0));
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
