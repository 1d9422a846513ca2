#pragma once

#include "common/series/averagingtypes.h"
#include "common/series/ctypeddatapointarray.h"
#include "common/series/getter.h"
#include "common/series/workresultdata.h"

#include <memory>

namespace Common {
namespace DataArray {

// A bar series with one value getter per field, the time search and the building blocks of
// classic indicators. Windows run backwards from the newest index a over n points; results are
// 0 on success and 1 when a needed point is missing or a running state is not ready.
class CCandleDataPointArray : public CTypedDataPointArray<coreCalcDpa>
{
public:
    CCandleDataPointArray(void* item, const coreNameInstrument& name, int pointSize, int capacity);
    CCandleDataPointArray(void* item, zqDataPointArray* other);
    explicit CCandleDataPointArray(zqDataPointArray* other);
    ~CCandleDataPointArray() override;

    void InitGetters();
    Getter* GetGetterForDataPointValue(eCandleField field) const override;
    const Getter* GetGetterForField(eCandleField field) const;
    int GetValueFromCandle(int i, eCandleField field, double* out) override;
    int findIndexForTime(long long& t);

    int getSumData(int a, int n, eCandleField f, double* sum);
    int getLowHihgData(int a, int n, eCandleField fLow, double* low, eCandleField fHigh, double* high);
    int getMaxCandle(eCandleField f, int a, int n, int* k);
    int getMinCandle(eCandleField f, int a, int n, int* k);
    int getMaxMinCandle(eCandleField f, int a, int n, int* lowAt, int* highAt);
    int getMaxValue(eCandleField f, int a, int n, double* max);
    int momentum(int a, int n, eCandleField f, double* io);
    int SimpleRSI(int a, int n, eCandleField f, double* up, double* down);
    int chandeMomentumSimple(int a, int n, eCandleField f, double* cmo);
    int chandeMomentum(int a, workResultData& state, int n, eCandleField f, double* cmo);
    int averagedData(int a, int n, eCandleField f, workResultData& state, double* out);
    int averagedDataW(int a, int n, eCandleField f, workResultData& state, double* out);
    int averagedDataE(int a, int n, eCandleField f, workResultData& state, double* out);
    int vmaMovSimple(int a, int n, eCandleField f, workResultData& state, double* out);
    int vmaMov(int a, int n, eCandleField f, workResultData& state, double* out);
    int typeAverageData(AveragingTypes t, int a, workResultData& state, eCandleField f, int n, double* out);
    int boliData(int a, int n, eCandleField f, double mean, double* dev);
    int CumData(int a, eCandleField f, workResultData& state, double* out);
    int dispCci(int a, double mean, int n, double* io);
    int adxData(int a, double* plusDM, double* minusDM, double* tr);
    int mfiData(int a, int, double* out);
    int ichimokuData(int a, int n, double* out);

private:
    enum {
        GetterTime,
        GetterOpen,
        GetterHigh,
        GetterLow,
        GetterClose,
        GetterVolume,
        GetterMedian,
        GetterTypical,
        GetterAverage,
        GetterCount
    };

    void prepare();
    // The window a - n + 1 .. a lies inside the series and a getter reads the field.
    bool hasWindow(const Getter* g, int a, int n) const
    {
        return g && n > 0 && a < getCount() && a - n + 1 >= 0 && getDataForIndex(a);
    }
    long long barTime(int i) const { return timeOf(getDataForIndex(i)); }

    std::unique_ptr<Getter> m_getters[GetterCount];
};

inline const Getter* CCandleDataPointArray::GetGetterForField(eCandleField field) const
{
    switch (field) {
    case CandleOpen:
        return m_getters[GetterOpen].get();
    case CandleHigh:
        return m_getters[GetterHigh].get();
    case CandleLow:
        return m_getters[GetterLow].get();
    case CandleVolume:
        return m_getters[GetterVolume].get();
    case CandleTime:
        return m_getters[GetterTime].get();
    case CandleMedian:
        return m_getters[GetterMedian].get();
    case CandleTypical:
        return m_getters[GetterTypical].get();
    case CandleAverage:
        return m_getters[GetterAverage].get();
    default:
        return m_getters[GetterClose].get();
    }
}

} // namespace DataArray
} // namespace Common
