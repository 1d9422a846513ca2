#pragma once

#include "common/series/ctypeddatapointarray.h"
#include "modules/news/api/newsdatapoint.h"

namespace NewsfeedModule {

// The output series of a news indicator: news points, which carry no price values.
class CNewsDataPointArray : public Common::DataArray::CTypedDataPointArray<CNewsDataPoint>
{
public:
    static constexpr int kNewsKind = 3;

    CNewsDataPointArray(void* owner, const coreNameInstrument& name);

    Common::DataArray::Getter* GetGetterForDataPointValue(
        Common::DataArray::eCandleField field) const override;
    int GetValueFromCandle(int i, Common::DataArray::eCandleField field, double* out) override;
    // The point time in 32 bits; 0 for no point.
    static int32_t GetTime(const CNewsDataPoint* point) { return point ? int32_t(point->time) : 0; }
};

// The titles of all points.
int GetCount(const CNewsDataPointArray& array);

} // namespace NewsfeedModule
