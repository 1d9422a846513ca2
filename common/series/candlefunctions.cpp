#include "common/series/candlefunctions.h"

#include <cmath>
#include <cstring>

namespace Common {
namespace DataArray {

coreCalcDpa* refreshCandle(coreCalcDpa* bar, double price, double volume)
{
    if (!bar)
        return bar;
    bar->close = price;
    // Volumes count whole units at their full size.
    bar->volume += std::trunc(volume);
    if (price < bar->low)
        bar->low = price;
    if (price > bar->high)
        bar->high = price;
    return bar;
}

void combineCandle(coreCalcDpa* later, coreCalcDpa* earlier)
{
    if (!later || !earlier)
        return;
    later->open = earlier->open;
    later->high = std::fmax(later->high, earlier->high);
    later->low = std::fmin(later->low, earlier->low);
}

void copyCandle(coreCalcDpa* from, coreCalcDpa* to)
{
    if (from && to)
        std::memmove(to, from, sizeof(coreCalcDpa));
}

} // namespace DataArray
} // namespace Common
