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
        Indicators::LineWriter macdLine(&macd);
        Indicators::LineWriter secondLine(&second);
        // The second line's point for the macd line's point m, through the average's own step.
        const auto signalStep = [&](long long time, double value) {
            double signal = 0;
            if (signalAverage.at(m, signalState, &signal) == 0) {
                if (!secondLine.Put(s, time, make(value, signal)))
                    return false;
                ++s;
            }
            ++m;
            return true;
        };
        const auto step = [&](int a) {
            double fast = 0;
            double slow = 0;
            // Both averages see every bar so that both count their warm-up.
            const int noFast = fastAverage.at(a, fastState, &fast);
            const int noSlow = slowAverage.at(a, slowState, &slow);
            if (noFast || noSlow)
                return true;
            const coreCalcDpa* bar = input.at(a);
            if (!bar)
                return false;
            const double value = fast - slow;
            return macdLine.Put(m, bar->time, value) && signalStep(bar->time, value);
        };
        int a = start;
        // The bars before the last: past their warm-up the three averages run with their states in
        // locals; a bar one of them does not take is stepped as the last is.
        while (a < count - 1) {
            Indicators::PassAverage::Runner fastRun(fastAverage, fastState);
            Indicators::PassAverage::Runner slowRun(slowAverage, slowState);
            Indicators::PassAverage::Runner signalRun(signalAverage, signalState);
            bool failed = false;
            bool signalOwnStep = false;
            if (fastRun.ready() && slowRun.ready() && signalRun.ready()) {
                for (; a < count - 1 && fastRun.takes(a) && slowRun.takes(a); ++a) {
                    double fast = 0;
                    double slow = 0;
                    fastRun.step(a, &fast);
                    slowRun.step(a, &slow);
                    const long long time = input.at(a)->time;
                    const double value = fast - slow;
                    if (!macdLine.Put(m, time, value)) {
                        failed = true;
                        break;
                    }
                    if (!signalRun.takes(m)) {
                        // The signal's own step for this point, once its state is put back.
                        signalOwnStep = true;
                        signalRun.putBack();
                        failed = !signalStep(time, value);
                        ++a;
                        break;
                    }
                    double signal = 0;
                    signalRun.step(m, &signal);
                    if (!secondLine.Put(s, time, make(value, signal))) {
                        failed = true;
                        break;
                    }
                    ++s;
                    ++m;
                }
            }
            fastRun.putBack();
            slowRun.putBack();
            if (!signalOwnStep)
                signalRun.putBack();
            if (failed)
                return 1;
            if (signalOwnStep)
                continue;
            if (a >= count - 1)
                break;
            if (!step(a))
                return 1;
            ++a;
        }
        for (; a < count; ++a) {
            if (a == count - 1)
                resume = work;
            if (!step(a))
                return 1;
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
