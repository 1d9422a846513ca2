#pragma once

#include "api/dpalinkrecords.h"
#include "common/series/ccandledatapointarray.h"
#include "common/series/time_period.h"

#include <cmath>
#include <cstring>

namespace Common {
namespace DataArray {

// Builds bars from a stream of incoming points, or a longer period from a shorter series.
// Incoming points carry the running volume of their bar; only its growth since the previous
// point of the same bar is added.
class CCandleRTArray : public CCandleDataPointArray
{
public:
    CCandleRTArray(void* item, const coreNameInstrument& name, int pointSize, int capacity);
    CCandleRTArray(void* item, zqDataPointArray* other);
    explicit CCandleRTArray(zqDataPointArray* other);

    int ReinicNewData(void* item, const coreNameInstrument& name, zqDataPointArray* source);
    void inicLastCandle();
    void GetLastRtCandle(coreCalcDpa& out) const;
    bool isEnableTimeCandle(long long t, const coreLimitTimeForData& limit) const;

    int addCandle(coreCalcDpa* p, bool replaceLast);
    coreCalcDpa* combineCandle(coreCalcDpa* bar, coreCalcDpa* p, bool incremental);
    int updateCandleValue(coreCalcDpa* bar, coreCalcDpa* p, bool incremental);
    int updateCandle(coreCalcDpa* p, bool replaceLast);
    int createDataForTimeFrame(
        zqDataPointArray* source, time_period& period, const coreLimitTimeForData& limit);
    int updateForTimeFrame(
        zqDataPointArray* source, int start, time_period& period, const coreLimitTimeForData& limit);
    void combineCandleData(CCandleRTArray* other);

private:
    // Stamps a source point with its bar time; false when the limit does not admit it.
    bool stampedCopy(const unsigned char* source, time_period& period, const coreLimitTimeForData& limit,
        coreCalcDpa& copy) const;
    void mergeIntoLast(coreCalcDpa& copy, bool incremental);

    coreCalcDpa m_lastPoint;
    // Own time of the source point last folded in: a volume grows incrementally only within it.
    long long m_lastSourceTime;
};

// Called for every quote, so kept in line.

inline coreCalcDpa* CCandleRTArray::combineCandle(coreCalcDpa* bar, coreCalcDpa* p, bool incremental)
{
    if (!bar || !p)
        return bar;
    if (bar->close == 0 && bar->high == 0 && bar->low == 0 && bar->open == 0 && getCount() == 1) {
        std::memmove(bar, p, sizeof(coreCalcDpa));
        return bar;
    }
    // Volumes count whole units at their full size.
    double step = std::trunc(p->volume);
    if (incremental)
        step -= std::trunc(m_lastPoint.volume);
    bar->close = p->close;
    if (p->high > bar->high)
        bar->high = p->high;
    if (p->low < bar->low)
        bar->low = p->low;
    if (step > 0)
        bar->volume += step;
    return bar;
}

inline int CCandleRTArray::updateCandle(coreCalcDpa* p, bool replaceLast)
{
    if (!p)
        return 1;
    if (m_boundArray)
        return 0;
    coreCalcDpa* last = at(getCount() - 1);
    if (!last || getTypeDpaFromName())
        return addCandle(p, replaceLast);
    if (last->time == p->time) {
        combineCandle(last, p, true);
        std::memcpy(&m_lastPoint, p, sizeof(m_lastPoint));
        return 0;
    }
    if (p->time < last->time)
        return 1;
    return addCandle(p, false);
}

} // namespace DataArray
} // namespace Common
