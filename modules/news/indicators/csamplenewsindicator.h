#pragma once

#include "common/series/cinddatapointarray.h"
#include "modules/news/indicators/cnewsindicator.h"
#include "modules/news/indicators/findnews.h"

#include <memory>

namespace NewsfeedModule {

// The news indicator on a chart's price series: the latest news published while a candle was
// open goes onto that candle. With the rate-of-change filter only candles whose range jumps
// more than on any of the preceding N get news, and the candles found are cached.
class CSampleNewsIndicator : public CNewsIndicator
{
public:
    CSampleNewsIndicator(CSingleLanguageNewsManager* store, const coreNameInstrument& name, void* coreId);
    ~CSampleNewsIndicator() override;

    void OnAddBaseDataPointArray() override;
    void Initialize() override;
    int GetInputDataArrayCount() const override { return 1; }
    void Serialize(CXMLWorkData& node, int load) override { SerializeNode(node, load, &m_baseDataType); }
    // Does nothing.
    void PrintLogFile(const QString&) const { }
    int GetBaseDataType() const { return m_baseDataType; }
    void RecalculateAll(int& kind) override;
    void RecalculateLast(int& kind) override;
    // News for the candles [first, end); the number placed.
    virtual int RealculateNewsForCandles(int first, int end, FindNews* cache);

    // N of the highest rate of change, by the period of the base series.
    static int GetPeriodHHV(const namePeriod& period);
    // News are not shown on D, W, M and Y charts, nor on 180 minutes below user level 4.
    static bool IsShowNews(const namePeriod& period, int level);
    QString GetXMLFileName() const;
    void LoadXMLNews();
    int FindStartIndexByTime() const;
    bool IsChangeBaseTimeframe();
    bool ExistNewsForCandle(long candleTime) const;
    void ClearLastValueTmpData(long long t);
    int GetPeriodHHV() const { return m_periodHHV; }
    FindNews& GetCache() { return m_cache; }

private:
    // Whether candle i of the base (time t) passes the rate-of-change test.
    bool RateOfChangeJumps(int i, int32_t t);

    int m_periodHHV = 10;
    std::unique_ptr<Common::DataArray::CIndDataPointArray> m_range;
    std::unique_ptr<Common::DataArray::CIndDataPointArray> m_rate;
    std::unique_ptr<Common::DataArray::CIndDataPointArray> m_highest;
    int m_baseDataType = 0;
    FindNews m_cache;
};

} // namespace NewsfeedModule
