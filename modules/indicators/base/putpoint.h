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

// PutPoint for the points one pass appends to one line, in order: the checks of the line are made
// once, and the count is kept here and stored after each point, so that a point waits on no
// reading of the one before. The line stays whole for any reader meanwhile; anything but a new
// last point in room the line has goes to PutPoint, and the writer takes the line as it is then.
class LineWriter
{
public:
    explicit LineWriter(Common::DataArray::CIndDataPointArray* line)
        : m_line(line)
    {
        Take();
    }

    coreCalcDpa* Put(int i, long long time, double value)
    {
        // As PutPoint: an index at or past the count appends.
        if (__builtin_expect(i >= 0 && i >= m_count && m_count < m_room, 1)) {
            coreCalcDpa* p = m_points + m_count;
            p->time = time;
            p->open = value;
            p->high = value;
            p->low = value;
            p->close = value;
            p->volume = 0;
            m_array->count = ++m_count;
            return p;
        }
        coreCalcDpa* p = PutPoint(m_line, i, time, value);
        Take();
        return p;
    }

private:
    void Take()
    {
        m_array = m_line->getDataPointArray();
        m_count = m_array->count;
        const bool inPlace
            = m_array->points && !m_line->isBound() && m_line->getPointSize() == int(sizeof(coreCalcDpa));
        m_points = inPlace ? reinterpret_cast<coreCalcDpa*>(m_array->points) : nullptr;
        // No room without points of the records' size: every point goes to PutPoint.
        m_room = inPlace ? m_line->getAllocatedPoints() : -1;
    }

    Common::DataArray::CIndDataPointArray* m_line;
    zqDataPointArray* m_array = nullptr;
    coreCalcDpa* m_points = nullptr;
    int m_count = 0;
    int m_room = -1;
};

} // namespace Indicators
