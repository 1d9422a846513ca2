/*
 * Turns the period stored in a series' name into its length in seconds at a given time, with 0 for
 * null bars.
 */
#include "modules/linestudies/objects/dpautility.h"

#include "common/series/ccandledatapointarray.h"
#include "common/series/time_period.h"

namespace DpaUtility {

int GetCountSecond(Common::DataArray::CCandleDataPointArray* bars, long long time)
{
    if (!bars)
        return 0;
    const Common::DataArray::time_period period(bars->getDataPointArray()->name.period);
    return period.getCountSecond(time);
}

} // namespace DpaUtility
