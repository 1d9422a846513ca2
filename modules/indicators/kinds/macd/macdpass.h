#pragma once

#include "common/series/ccandledatapointarray.h"
#include "common/series/cinddatapointarray.h"
#include "common/series/workresultdataarray.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

#include <vector>

// The pass both MACD kinds share: the MACD line into `macd`, and per signal value what `make`
// makes of (macd value, signal) into `second`. Work buffers 0 and 1 hold the averages, 2 the signal.
struct MacdPass
{
    Common::DataArray::CCandleDataPointArray& input;
    Common::DataArray::workResultDataArray& work;
    Common::DataArray::workResultDataArray& resume; // the buffers before the last bar
    int shortPeriod;
    int longPeriod;
    int signalPeriod;
    Common::DataArray::AveragingTypes method;
    Common::DataArray::eCandleField field;

    template <class Make>
    int run(int start, int& m, int& s, Common::DataArray::CIndDataPointArray& macd,
        Common::DataArray::CIndDataPointArray& second, Make make) const
    {
        const int count = input.getCount();
        Common::DataArray::workResultData& fastState = work[0];
        Common::DataArray::workResultData& slowState = work[1];
        Common::DataArray::workResultData& signalState = work[2];
        const Indicators::PassAverage fastAverage(
            input, Common::DataArray::AveragingExponential, field, shortPeriod);
        const Indicators::PassAverage slowAverage(
            input, Common::DataArray::AveragingExponential, field, longPeriod);
        const Indicators::PassAverage signalAverage(
            macd, method, Common::DataArray::CandleClose, signalPeriod);
        for (int a = start; a < count; ++a) {
            if (a == count - 1)
                resume = work;
            double fast = 0;
            double slow = 0;
            // Both averages see every bar so that both count their warm-up.
            const int noFast = fastAverage.at(a, fastState, &fast);
            const int noSlow = slowAverage.at(a, slowState, &slow);
            if (noFast || noSlow)
                continue;
            const coreCalcDpa* bar = input.at(a);
            if (!bar)
                return 1;
            const long long time = bar->time;
            const double value = fast - slow;
            if (!Indicators::PutPoint(&macd, m, time, value))
                return 1;
            double signal = 0;
            if (signalAverage.at(m, signalState, &signal) == 0) {
                if (!Indicators::PutPoint(&second, s, time, make(value, signal)))
                    return 1;
                ++s;
            }
            ++m;
        }
        return 0;
    }

    // Whether the second line has a point for the input's bar `index`.
    static bool HasPointAt(const Common::DataArray::CCandleDataPointArray& input,
        const Common::DataArray::CIndDataPointArray& second, int index)
    {
        const coreCalcDpa* bar = input.at(index);
        const coreCalcDpa* last = second.at(second.getCount() - 1);
        return bar && last && last->time == bar->time;
    }
};
