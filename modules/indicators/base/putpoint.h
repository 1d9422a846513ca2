#pragma once

#include "common/series/cinddatapointarray.h"

namespace Indicators {

// line->Create(i, time, value) with its usual case in line: a new last point of an owned line
// of bar records in room it already has is written in place. Anything else goes to Create.
inline coreCalcDpa* PutPoint(Common::DataArray::CIndDataPointArray* line, int i, long long time, double value)
{
    zqDataPointArray* array = line->getDataPointArray();
    const int count = array->count;
    if (__builtin_expect(i >= 0 && i >= count && count < line->getAllocatedPoints() && array->points
                && !line->isBound() && line->getPointSize() == int(sizeof(coreCalcDpa)),
            1)) {
        coreCalcDpa* p = reinterpret_cast<coreCalcDpa*>(array->points) + count;
        p->time = time;
        p->open = value;
        p->high = value;
        p->low = value;
        p->close = value;
        p->volume = 0;
        array->count = count + 1;
        return p;
    }
    return line->Create(i, time, value);
}

} // namespace Indicators
