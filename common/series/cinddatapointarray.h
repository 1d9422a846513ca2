#pragma once

#include "common/series/ccandledatapointarray.h"

#include <QString>

namespace Common {
namespace DataArray {

// An indicator line: every point holds its value in open, high, low and close. It always owns
// its buffer; the descriptor forms only take the key and point size.
class CIndDataPointArray : public CCandleDataPointArray
{
public:
    CIndDataPointArray(void* item, const coreNameInstrument& name);
    CIndDataPointArray(void* item, const coreNameInstrument& name, int pointSize, int capacity);
    CIndDataPointArray(void* item, zqDataPointArray* other);
    explicit CIndDataPointArray(zqDataPointArray* other);

    coreCalcDpa* Create(int i, long long time, double value);
    void Assign(coreCalcDpa* p, double value);
    // Drops the points after the given time from the end; the first point always stays.
    void ClearData(long long time);
    void Print(const QString& text) const;
};

} // namespace DataArray
} // namespace Common
