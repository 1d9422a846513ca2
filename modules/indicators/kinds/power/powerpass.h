#pragma once

#include "common/series/ccandledatapointarray.h"
#include "common/series/cinddatapointarray.h"

// The pass both power kinds share over the bars from .. to - 1: `price` of each bar less the
// exponential average of the close over `period` bars, into `line` from position `p`.
template <class Price>
int PowerPass(Common::DataArray::CCandleDataPointArray& input, Common::DataArray::workResultData& work,
    int period, int from, int to, int& p, Common::DataArray::CIndDataPointArray& line, Price price)
{
    for (int i = from; i < to; ++i) {
        double average = 0;
        if (input.averagedDataE(i, period, Common::DataArray::CandleClose, work, &average) != 0)
            continue;
        const coreCalcDpa* bar = input.at(i);
        if (!line.Create(p, bar->time, price(*bar) - average))
            return 1;
        ++p;
    }
    return 0;
}
