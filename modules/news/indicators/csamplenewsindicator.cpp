/*
 * Puts news on the candles of a base series. RecalculateAll rebuilds the news series,
 * RecalculateLast extends it, and both hand a candle range to RealculateNewsForCandles, which
 * collects candidates from the store or the cache and places them with AddNews. For the
 * rate-of-change filter, RateOfChangeJumps keeps its history in m_range, m_rate and m_highest,
 * which exist only once a base series has been attached. The store is read without locking here,
 * so the passes count on calculat holding its mutex.
 */
#include "modules/news/indicators/csamplenewsindicator.h"

#include "framework/levels/levelsmanager.h"
#include "modules/news/indicators/pages/samplenewsviewindicatorparameters.h"
#include "modules/news/store/csinglenews.h"

#include <cfloat>
#include <cmath>
#include <map>

namespace NewsfeedModule {

namespace {
int CurrentLevel()
{
    CModule* module = GetModule();
    const auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    return levels ? levels->CurrentLevel() : 1;
}
} // namespace

CSampleNewsIndicator::CSampleNewsIndicator(
    CSingleLanguageNewsManager* store, const coreNameInstrument& name, void* coreId)
    : CNewsIndicator(store, name, coreId)
{
    SetTypeOfFilter(kFilterKeyWords);
}

CSampleNewsIndicator::~CSampleNewsIndicator() = default;

int CSampleNewsIndicator::GetPeriodHHV(const namePeriod& period)
{
    if (period.kind != 'I')
        return 10;
    switch (period.lenPeriod) {
    case 1:
        return 600;
    case 5:
        return 220;
    case 10:
        return 80;
    case 60:
        return 20;
    case 180:
        return 15;
    default:
        return 10;
    }
}

bool CSampleNewsIndicator::IsShowNews(const namePeriod& period, int level)
{
    switch (period.kind) {
    case 'D':
    case 'W':
    case 'M':
    case 'Y':
        return false;
    case 'I':
        return period.lenPeriod != 180 || level >= 4;
    default:
        return true;
    }
}

void CSampleNewsIndicator::OnAddBaseDataPointArray()
{
    LoadXMLNews();
    Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    if (!base)
        return;
    const zqDataPointArray* descriptor = base->getDataPointArray();
    // Read by value: the packed field may not be aligned for a reference.
    void* item = descriptor->item;
    // RecalculateAll places no news until these three series exist, even with the rate-of-change
    // filter off, so a base series has to be added before the first full pass.
    m_range = std::make_unique<Common::DataArray::CIndDataPointArray>(item, descriptor->name);
    m_rate = std::make_unique<Common::DataArray::CIndDataPointArray>(item, descriptor->name);
    m_highest = std::make_unique<Common::DataArray::CIndDataPointArray>(item, descriptor->name);
}

void CSampleNewsIndicator::Initialize()
{
    InitializeProperties(
        SampleNewsViewIndicatorParameters::CParametersPage::Factory(QStringLiteral("Pararameters")), 0);
}

QString CSampleNewsIndicator::GetXMLFileName() const
{
    const Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    if (!GetManager() || !base)
        return QString();
    return GetManager()->CreateNameFleshNews(base->getDataPointArray()->name);
}

void CSampleNewsIndicator::LoadXMLNews()
{
    if (GetManager())
        m_cache.Load(GetXMLFileName(), *GetManager());
}

// Steps back from the last handled candle to one that had opened by the store's newest news time:
// with offset 9 and that time inside candle 7, the result is 7. If no candle is early enough, the
// offset itself is returned.
int CSampleNewsIndicator::FindStartIndexByTime() const
{
    const Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    const int last = GetLastMainDataPointOffset();
    if (!base || !GetManager())
        return last;
    const int64_t newest = GetManager()->GetLastNewsTimeHeld();
    for (int i = std::min(last, base->getCount() - 1); i >= 0; --i)
        if (base->at(i)->time <= newest)
            return i;
    return last;
}

// A stored 0 means that no type is known yet, so the first call only records one and reports no
// change. Later calls store the new type before returning, so each switch between 1 and 2 is
// reported once.
bool CSampleNewsIndicator::IsChangeBaseTimeframe()
{
    const Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    if (!base)
        return false;
    const namePeriod& period = base->getDataPointArray()->name.period;
    const int type = period.kind == 'I' && period.lenPeriod == 0 ? 2 : 1;
    if (m_baseDataType == 0) {
        m_baseDataType = type;
        return false;
    }
    if (m_baseDataType != type) {
        m_baseDataType = type;
        return true;
    }
    return false;
}

// Looks for a title at or after the candle's time, not just one within the candle, so candles must
// be filled in ascending order. With a title timed 1000, a candle at 900 counts as served and one
// at 1100 does not.
bool CSampleNewsIndicator::ExistNewsForCandle(long candleTime) const
{
    const CNewsDataPointArray& series = GetNewsDataPointArray();
    for (int i = 0; i < series.getCount(); ++i) {
        const CNewsDataPoint* point = series.at(i);
        for (int k = 0; k < std::min(point->count, 1); ++k)
            if (point->titles[k].time >= candleTime)
                return true;
    }
    return false;
}

void CSampleNewsIndicator::ClearLastValueTmpData(long long t)
{
    for (auto* series : { m_range.get(), m_rate.get(), m_highest.get() })
        if (series)
            series->ClearData(t);
}

void CSampleNewsIndicator::RecalculateAll(int& kind)
{
    Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    CNewsDataPointArray& series = GetNewsDataPointArray();
    if (!base)
        return;
    const bool show = IsShowNews(series.getDataPointArray()->name.period, CurrentLevel());
    const int n = base->getCount();
    m_periodHHV = GetPeriodHHV(base->getDataPointArray()->name.period);
    series.ReInicMemoForData(100, false);
    SetLastMainDataPointOffset(0);
    if (show && m_range && m_rate && m_highest) {
        m_range->ReInicMemoForData(n + 300, false);
        m_rate->ReInicMemoForData(n + 300, false);
        m_highest->ReInicMemoForData(n + 300, false);
        LoadXMLNews();
        RealculateNewsForCandles(0, n, &m_cache);
    }
    // An empty base gives -1 here, which the setter stores as 0.
    SetLastMainDataPointOffset(n - 1);
    kind = ZQ_UPDATE_ALL;
}

void CSampleNewsIndicator::RecalculateLast(int& kind)
{
    Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    if (!base || !IsShowNews(GetNewsDataPointArray().getDataPointArray()->name.period, 4))
        return;
    const int n = base->getCount();
    // The base has shrunk below the remembered offset: offset 99 with 80 candles gives 100 > 80
    // and a full rebuild.
    if (GetLastMainDataPointOffset() + 1 > n) {
        RecalculateAll(kind);
        return;
    }
    if (n < 2)
        return;
    ClearLastValueTmpData(base->at(GetLastMainDataPointOffset())->time);
    const int added = RealculateNewsForCandles(FindStartIndexByTime(), n, nullptr);
    if (added == 1)
        kind = ZQ_UPDATE_NEW_DATA;
    else if (added > 1)
        kind = ZQ_UPDATE_ALL;
    // When nothing was placed the offset stays, so the next call covers these candles again
    // together with the new ones.
    if (added > 0 || kind == ZQ_UPDATE_NEW_DATA || kind == ZQ_UPDATE_ALL)
        SetLastMainDataPointOffset(n - 1);
}

bool CSampleNewsIndicator::RateOfChangeJumps(int i, int32_t t)
{
    if (!m_range || !m_rate || !m_highest)
        return false;
    const coreCalcDpa* candle = GetBaseDataPointArray()->at(i);
    m_range->Create(i, t, candle->high - candle->low);
    const int a = m_range->getCount() - 1;
    if (a < 1)
        return false;
    const double v = m_range->at(a)->close;
    const double u = m_range->at(a - 1)->close;
    // fabs makes a shrinking range count like a growing one: 2 to 3 and 2 to 1 both give 0.5. A
    // previous range of zero gives 0 and avoids the division.
    const double r = u == 0 ? 0 : std::fabs((v - u) / u);
    m_rate->Create(i, t, r);
    const int b = m_rate->getCount() - 1;
    // With a period of 20 this waits for 21 rates, so that b - 20 is a valid index.
    if (b < m_periodHHV)
        return false;
    // The window includes the candle's own rate, so the final test asks whether r is the maximum,
    // and ties pass. Starting at DBL_MIN, the smallest normal positive double, makes a window of
    // zeros fail, since h then stays above r = 0.
    double h = DBL_MIN;
    for (int k = b - m_periodHHV; k <= b; ++k)
        h = std::max(h, m_rate->at(k)->close);
    m_highest->Create(i, t, h);
    return m_highest->getCount() >= 2 && !(h > r);
}

int CSampleNewsIndicator::RealculateNewsForCandles(int first, int end, FindNews* cache)
{
    Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    CSingleLanguageNewsManager* store = GetManager();
    if (!base || !store || base->getCount() < first || first < 0)
        return 0;
    end = std::min(end, base->getCount());
    const TypeOfFilter filter = GetTypeOfFilter();
    const bool rateOfChange = filter & kFilterRateOfChange;
    int added = 0;
    bool cacheChanged = false;
    for (int i = first; i < end; ++i) {
        // Of neighbouring candles sharing a time only the last is handled: times 100, 100, 160
        // move i from 0 to 1.
        while (i + 1 < end && base->at(i + 1)->time == base->at(i)->time)
            ++i;
        const int32_t t = int32_t(base->at(i)->time);
        const int32_t next = i + 1 < end ? std::max(int32_t(base->at(i + 1)->time), t) : t + 1;
        std::multimap<long, News> candidates;
        // A cached candle bypasses the rate test and the filters applied to the store's news
        // below.
        if (rateOfChange && cache && cache->IsNews(t, filter & kFilterImportant)) {
            cache->Fill(t, candidates);
        } else {
            if (rateOfChange && !RateOfChangeJumps(i, t))
                continue;
            for (auto it = store->BeginTime(t); it != store->EndTime(next); ++it)
                if (FilterImportant(it->second) && FilterInstrument(it->second))
                    candidates.emplace(it->first, it->second);
            // The map is ordered by time, so only the latest news survives: keys 105, 110 and 130
            // leave 130.
            if (candidates.size() > 1)
                candidates.erase(candidates.begin(), std::prev(candidates.end()));
        }
        for (const auto& candidate : candidates) {
            if (ExistNewsForCandle(t))
                continue;
            if (!AddNews(GetNewsDataPointArray(), *candidate.second, t))
                continue;
            ++added;
            if (cache && rateOfChange) {
                cache->AddNews(t, candidate.second);
                cacheChanged = true;
            }
        }
    }
    // Saving after the loop writes the file once per pass; cacheChanged is set only when there is
    // a cache, so the pointer is not null here.
    if (cacheChanged)
        cache->Save();
    return added;
}

} // namespace NewsfeedModule
