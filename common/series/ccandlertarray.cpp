/*
 * Folds incoming points into time bars, either one at a time or by running over a whole source
 * series. A rebuild resets the buffer, stamps each admitted source point with its bar time, then
 * appends a bar or merges into the last one; an update does the same from a given index without
 * the reset. Two fields link the calls: m_lastPoint holds the volume already counted, and
 * m_lastSourceTime tells whether a point is a newer state of the same source bar. While a source
 * array is bound, adding, updating and merging leave the bars alone.
 */
#include "common/series/ccandlertarray.h"

#include "common/series/bartime.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Common {
namespace DataArray {

// Starting m_lastSourceTime at -1 makes the first source point count as new, so its whole volume
// is added rather than a difference.
CCandleRTArray::CCandleRTArray(void* item, const coreNameInstrument& name, int pointSize, int capacity)
    : CCandleDataPointArray(item, name, pointSize, capacity)
    , m_lastSourceTime(-1)
{
    inicLastCandle();
}

CCandleRTArray::CCandleRTArray(void* item, zqDataPointArray* other)
    : CCandleDataPointArray(item, other)
    , m_lastSourceTime(-1)
{
    inicLastCandle();
}

CCandleRTArray::CCandleRTArray(zqDataPointArray* other)
    : CCandleDataPointArray(other)
    , m_lastSourceTime(-1)
{
    inicLastCandle();
}

int CCandleRTArray::ReinicNewData(void* item, const coreNameInstrument& name, zqDataPointArray* source)
{
    // Ownership is judged by the old binding, so this must run before m_boundArray is overwritten;
    // a borrowed buffer belongs to its source.
    if (!m_boundArray) {
        std::free(m_descriptor.points);
        std::free(m_descriptor.auxData);
        m_descriptor.auxData = nullptr;
    }
    m_growStep = 300;
    m_allocatedPoints = 300;
    m_capacity = 300;
    m_boundArray = source;
    std::memcpy(&m_descriptor.name, &name, sizeof(coreNameInstrument));
    if (source) {
        setPointSize(source->pointSize);
        m_descriptor.count = source->count;
        m_descriptor.points = source->points;
        m_descriptor.precision = source->precision;
    } else {
        // Without a source the array owns its data again but has no buffer yet; the next append
        // allocates one.
        m_descriptor.count = 0;
        m_descriptor.points = nullptr;
    }
    m_descriptor.item = item;
    m_descriptor.typeShowDataPoint = 1;
    m_descriptor.typeSimpleShow = 0;
    return m_descriptor.precision;
}

void CCandleRTArray::inicLastCandle()
{
    std::memset(&m_lastPoint, 0, sizeof(m_lastPoint));
}

void CCandleRTArray::GetLastRtCandle(coreCalcDpa& out) const
{
    std::memcpy(&out, &m_lastPoint, sizeof(out));
}

// State 0 admits both ends of the range, state 1 has no upper end, and other states admit nothing.
bool CCandleRTArray::isEnableTimeCandle(long long t, const coreLimitTimeForData& limit) const
{
    switch (limit.state) {
    case 0:
        return t >= limit.start && t <= limit.stop;
    case 1:
        return t >= limit.start;
    default:
        return false;
    }
}

// For a nonzero type, points may share a time and only a repeat of both time and close is dropped.
// Otherwise bars must be strictly newer than the last one, and older or equal times return 0
// without being stored.
int CCandleRTArray::addCandle(coreCalcDpa* p, bool replaceLast)
{
    if (!p)
        return 1;
    std::memcpy(&m_lastPoint, p, sizeof(m_lastPoint));
    const coreCalcDpa* last = at(getCount() - 1);
    if (getTypeDpaFromName()) {
        if (last && last->time == p->time && last->close == p->close)
            return 0;
        return addInEndList(reinterpret_cast<unsigned char*>(p), replaceLast);
    }
    if (last && last->time >= p->time)
        return 0;
    return addInEndList(reinterpret_cast<unsigned char*>(p), false);
}

int CCandleRTArray::updateCandleValue(coreCalcDpa* bar, coreCalcDpa* p, bool incremental)
{
    if (m_boundArray)
        return 0;
    if (!bar || !p)
        return 1;
    if (getTypeDpaFromName())
        std::memmove(bar, p, sizeof(coreCalcDpa));
    else
        combineCandle(bar, p, incremental);
    // Stored only after the merge, because combineCandle subtracts the volume of the previous
    // m_lastPoint.
    std::memcpy(&m_lastPoint, p, sizeof(m_lastPoint));
    return 0;
}

bool CCandleRTArray::stampedCopy(const unsigned char* source, time_period& period,
    const coreLimitTimeForData& limit, coreCalcDpa& copy) const
{
    std::memcpy(&copy, source, sizeof(copy));
    // The limit is tested on the point's own time, before that time is cut down to the start of
    // its bar.
    if (!isEnableTimeCandle(copy.time, limit))
        return false;
    if (!period.isTick()) {
        long long t = copy.time;
        copy.time = cutOffTimeInStep(&t, period, period.getCountSecond(copy.time));
    }
    return true;
}

void CCandleRTArray::mergeIntoLast(coreCalcDpa& copy, bool incremental)
{
    if (m_boundArray)
        return;
    coreCalcDpa* last = at(getCount() - 1);
    if (!last)
        return;
    if (getTypeDpaFromName())
        std::memmove(last, &copy, sizeof(coreCalcDpa));
    else
        combineCandle(last, &copy, incremental);
    std::memcpy(&m_lastPoint, &copy, sizeof(m_lastPoint));
}

int CCandleRTArray::createDataForTimeFrame(
    zqDataPointArray* source, time_period& period, const coreLimitTimeForData& limit)
{
    if (!source || !source->points || source->pointSize < static_cast<int>(sizeof(coreCalcDpa)))
        return 1;
    setStopCommand(0);
    // Notification is off here because this method sends its own stop and start commands around
    // the whole rebuild.
    if (ReInicMemoForData(source->count + 300, false) != 0) {
        setStartCommand(1);
        return 1;
    }
    const size_t stride = static_cast<size_t>(source->pointSize);
    bool first = true;
    long long previous = 0;
    for (int i = 0; i < source->count; ++i) {
        const unsigned char* point = source->points + stride * static_cast<size_t>(i);
        coreCalcDpa copy;
        if (!stampedCopy(point, period, limit, copy))
            continue;
        // Points stamped 60, 60, 120 open a bar, merge into it, then open a second. The first flag
        // is needed because previous starts at 0, which is not a real bar time.
        if (first || copy.time > previous) {
            addCandle(&copy, false);
            previous = copy.time;
            first = false;
        } else {
            mergeIntoLast(copy, false);
        }
        m_lastSourceTime = timeOf(point);
    }
    setStartCommand(1);
    return 0;
}

// Start should be the first point changed since the last call: points folded in before that one
// would have their volume added again.
int CCandleRTArray::updateForTimeFrame(
    zqDataPointArray* source, int start, time_period& period, const coreLimitTimeForData& limit)
{
    if (!source || !source->points || !m_descriptor.points
        || source->pointSize < static_cast<int>(sizeof(coreCalcDpa)))
        return 1;
    if (start >= source->count)
        return 0;
    if (start < 0)
        start = 0;
    const size_t stride = static_cast<size_t>(source->pointSize);
    for (int i = start; i < source->count; ++i) {
        const unsigned char* point = source->points + stride * static_cast<size_t>(i);
        coreCalcDpa copy;
        if (!stampedCopy(point, period, limit, copy))
            continue;
        const long long sourceTime = timeOf(point);
        const coreCalcDpa* last = at(getCount() - 1);
        // If a source bar was folded in with volume 10 and returns with 14 at the same source
        // time, only 4 is added. A different source time in the same bar adds its full volume.
        if (last && last->time >= copy.time)
            mergeIntoLast(copy, sourceTime == m_lastSourceTime);
        else
            addCandle(&copy, false);
        m_lastSourceTime = sourceTime;
    }
    return 0;
}

// Reconciles bars of equal time in both arrays, leaving volumes alone. Open 10, high 12, low 9,
// close 11 here against 8, 11, 7, 10 in the other gives both high 12 and low 7; this bar opens at
// 8 and the twin closes at 11.
void CCandleRTArray::combineCandleData(CCandleRTArray* other)
{
    if (!other || other->getCount() == 0 || getCount() == 0 || other->getTypeDpaFromName())
        return;
    const long long lastOther = other->at(other->getCount() - 1)->time;
    for (int i = 0; i < getCount(); ++i) {
        coreCalcDpa* bar = at(i);
        if (bar->time > lastOther)
            continue;
        const int j = other->findCandleForTime(bar->time, 1);
        if (j < 0)
            continue;
        coreCalcDpa* twin = other->at(j);
        bar->open = twin->open;
        twin->close = bar->close;
        const double low = std::fmin(bar->low, twin->low);
        const double high = std::fmax(bar->high, twin->high);
        bar->low = twin->low = low;
        bar->high = twin->high = high;
    }
}

} // namespace DataArray
} // namespace Common
