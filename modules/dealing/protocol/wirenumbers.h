#pragma once

// Conversions of the doubles and floats of outside records into integers: a value outside the
// target's range is held at its end and NaN gives 0, instead of undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>

namespace WireNumbers {

// Toward zero.
inline int64_t ToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

// Halves away from zero.
inline int64_t RoundToInt64(double value)
{
    if (std::isnan(value) || std::fabs(value) >= 9223372036854775807.0)
        return ToInt64(value);
    return std::llround(value);
}

inline int ToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace WireNumbers
