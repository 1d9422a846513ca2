/*
 * Builds indicator lines on top of the candle series and writes one value into all four price
 * fields of a point. Constructors that receive a descriptor read its key and point size, then go
 * through the same base constructor as the named ones. Points enter through Create and leave from
 * the end through ClearData.
 */
#include "common/series/cinddatapointarray.h"

#include <cstring>

namespace Common {
namespace DataArray {

namespace {

const int kLineCapacity = 1000;

// Runs in the initializer lists, before any body could test the pointer, so a null descriptor has
// to yield a zeroed key here.
coreNameInstrument keyOf(const zqDataPointArray* other)
{
    coreNameInstrument name;
    if (other)
        std::memcpy(&name, &other->name, sizeof(name));
    else
        std::memset(&name, 0, sizeof(name));
    return name;
}

int pointSizeOf(const zqDataPointArray* other)
{
    return other && other->pointSize > 0 ? other->pointSize : static_cast<int>(sizeof(coreCalcDpa));
}

} // namespace

CIndDataPointArray::CIndDataPointArray(void* item, const coreNameInstrument& name)
    : CCandleDataPointArray(item, name, sizeof(coreCalcDpa), kLineCapacity)
{
    m_descriptor.dataKind = 2;
}

CIndDataPointArray::CIndDataPointArray(
    void* item, const coreNameInstrument& name, int pointSize, int capacity)
    : CCandleDataPointArray(item, name, pointSize, capacity)
{
    m_descriptor.dataKind = 2;
}

CIndDataPointArray::CIndDataPointArray(void* item, zqDataPointArray* other)
    : CCandleDataPointArray(item, keyOf(other), pointSizeOf(other), kLineCapacity)
{
    m_descriptor.dataKind = 2;
}

CIndDataPointArray::CIndDataPointArray(zqDataPointArray* other)
    : CCandleDataPointArray(other ? other->item : nullptr, keyOf(other), pointSizeOf(other), kLineCapacity)
{
    m_descriptor.dataKind = 2;
}

coreCalcDpa* CIndDataPointArray::Create(int i, long long time, double value)
{
    coreCalcDpa* p = nullptr;
    // The direct write steps through the buffer in units of coreCalcDpa, so a series with another
    // point size has to go through AddInicData. With 5 points, i = 9 still lands at index 5 and
    // the count becomes 6; i = 3 overwrites the existing point.
    if (i >= 0 && i >= getCount() && !m_boundArray && m_pointSize == static_cast<int>(sizeof(coreCalcDpa))) {
        // A new last point is written in place: every byte of it is set below.
        if (!makeRoom())
            return nullptr;
        p = reinterpret_cast<coreCalcDpa*>(m_descriptor.points) + m_descriptor.count;
        ++m_descriptor.count;
    } else {
        p = AddInicData(i);
        if (!p)
            return nullptr;
    }
    p->time = time;
    p->open = p->high = p->low = p->close = value;
    p->volume = 0;
    return p;
}

void CIndDataPointArray::Assign(coreCalcDpa* p, double value)
{
    if (p)
        p->open = p->high = p->low = p->close = value;
}

void CIndDataPointArray::ClearData(long long time)
{
    // Relies on ascending times, as it stops at the first point from the end that is not later:
    // 10, 20, 30, 40 cleared at 20 leaves 10, 20.
    while (getCount() > 1 && at(getCount() - 1)->time > time)
        deleteOne(getCount() - 1);
}

void CIndDataPointArray::Print(const QString&) const { }

} // namespace DataArray
} // namespace Common
