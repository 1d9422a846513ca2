#pragma once

#include <cstdint>

namespace Common {
namespace DataArray {

// The running state of one incremental calculation, kept by the caller between bars.
struct workResultData
{
    workResultData() { inicDataParam(); }

    workResultData& inicDataParam()
    {
        sum = 0;
        lastValue = 0;
        oldestIndex = -1;
        count = 0;
        lastTime = 0;
        for (double& w : work)
            w = 0;
        return *this;
    }

    double sum;
    double lastValue;
    int32_t oldestIndex; // one past the oldest point of the window; -1 marks a fresh record
    int32_t count;
    int64_t lastTime; // time of the newest bar taken in: equal times mean "same bar again"
    double work[10];
};

} // namespace DataArray
} // namespace Common
