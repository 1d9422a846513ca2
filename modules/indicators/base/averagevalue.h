#pragma once

#include "common/series/ccandledatapointarray.h"
#include "modules/indicators/base/barwindows.h"

namespace Indicators {

// series.typeAverageData(t, a, state, f, n, out) with the choice of the kind in line, so that a
// pass's loop calls the averaging step itself (the simple, weighted and exponential ones are
// inline).
inline int AverageValue(Common::DataArray::CCandleDataPointArray& series, Common::DataArray::AveragingTypes t,
    int a, Common::DataArray::workResultData& state, Common::DataArray::eCandleField f, int n, double* out)
{
    switch (t) {
    case Common::DataArray::AveragingSimple:
        return SimpleAverage(series, a, n, f, state, out);
    case Common::DataArray::AveragingWeighted:
        return WeightedAverage(series, a, n, f, state, out);
    case Common::DataArray::AveragingExponential:
        return series.averagedDataE(a, n, f, state, out);
    default:
        return series.typeAverageData(t, a, state, f, n, out);
    }
}

} // namespace Indicators
