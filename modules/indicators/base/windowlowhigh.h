#pragma once

#include "common/series/ccandledatapointarray.h"

#include <cmath>

namespace Indicators {

// The lowest low and highest high of the n bars ending at a, starting from the window's first bar so
// that any price counts. False when the window reaches outside the series or misses a bar.
inline bool WindowLowHigh(
    const Common::DataArray::CCandleDataPointArray& bars, int a, int n, double* low, double* high)
{
    if (n <= 0 || a - n + 1 < 0 || a >= bars.getCount())
        return false;
    const coreCalcDpa* first = bars.at(a - n + 1);
    if (!first)
        return false;
    double lo = first->low;
    double hi = first->high;
    for (int i = a - n + 2; i <= a; ++i) {
        const coreCalcDpa* p = bars.at(i);
        if (!p)
            return false;
        lo = std::fmin(lo, p->low);
        hi = std::fmax(hi, p->high);
    }
    *low = lo;
    *high = hi;
    return true;
}

} // namespace Indicators
