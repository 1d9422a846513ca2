/*
 * Sets up the series that holds news points: it marks the descriptor with kNewsKind and answers
 * price queries with nothing, since the points carry titles.
 */
#include "modules/news/indicators/cnewsdatapointarray.h"

#include "common/series/nullgetter.h"

namespace NewsfeedModule {

CNewsDataPointArray::CNewsDataPointArray(void* owner, const coreNameInstrument& name)
    : CTypedDataPointArray(owner, name, int(sizeof(CNewsDataPoint)), 100)
{
    getDataPointArray()->dataKind = kNewsKind;
}

Common::DataArray::Getter* CNewsDataPointArray::GetGetterForDataPointValue(
    Common::DataArray::eCandleField) const
{
    // The static object is shared by all these arrays, so callers must not delete it.
    static Common::DataArray::NullGetter none;
    return &none;
}

int CNewsDataPointArray::GetValueFromCandle(int, Common::DataArray::eCandleField, double*)
{
    return 0;
}

int GetCount(const CNewsDataPointArray& array)
{
    int count = 0;
    for (int i = 0; i < array.getCount(); ++i)
        count += array.at(i)->count;
    return count;
}

} // namespace NewsfeedModule
