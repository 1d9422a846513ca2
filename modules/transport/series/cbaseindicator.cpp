/*
 * Keeps a price series filled from three sources: the bar store, the history server and live
 * quotes. A change of limits or connection leads to applyLimitDate, which loads what the store has
 * and asks the server for the missing ends; answers come back through updateForHistData. Between a
 * request marked final and its final answer, live candles are also collected in m_accumulation,
 * and CombineData then writes them to the store. Outside that span each quote updates the store
 * directly. The state in m_limits decides which range is wanted and how points are merged.
 */
#include "modules/transport/series/cbaseindicator.h"

#include "api/coremessages.h"
#include "common/series/bartime.h"
#include "modules/transport/periods/candletime.h"
#include "modules/transport/series/historyrequest.h"

#include <cstring>
#include <stdexcept>

namespace {

constexpr int kPointSize = int(sizeof(coreCalcDpa));
constexpr int64_t kDay = 86400;

// Releases a buffer answered by the bar store adapter.
struct StoreBuffer
{
    // The destructor frees the points on every path, so code that receives them must not keep the
    // pointer.
    coreCalcDpa* points = nullptr;
    int count = 0;
    ~StoreBuffer() { delete[] points; }
};

} // namespace

CBaseIndicator::CBaseIndicator(CLinkSeriesHost* host, void* owner, const coreNameInstrument& key,
    const coreLimitTimeForData*, coreCalcCallback calc, int precision)
    : m_host(host)
    , m_owner(owner)
    , m_calc(calc)
    , m_precision(precision)
{
    m_limits = { 1, 0, 0, 0 };
    try {
        // The array must exist first, since alligmentTimePeriod reads the key from it. Virtual
        // calls made from here run this class's versions, not those of a derived class.
        m_base = std::make_unique<CCandleRTArray>(owner, key, kPointSize, kMaxEnabledCandleCount);
        m_base->setPrecis(precision);
        RegisterDataStore(key);
        alligmentTimePeriod();
    } catch (...) {
        throw std::runtime_error("Error in <CBaseIndicator::CBaseIndicator>");
    }
    // Failure here is tolerated: m_accumulating stays 0 and live candles go directly to the store.
    try {
        m_accumulation = std::make_unique<CCandleRTArray>(owner, key, kPointSize, kMaxEnabledCandleCount);
        m_accumulating = 1;
    } catch (...) {
        m_accumulation.reset();
    }
}

// No store and no accumulation are created, so live quotes reach only the array, and the code that
// uses m_store has to test it.
CBaseIndicator::CBaseIndicator(CLinkSeriesHost* host, void* owner, const coreNameInstrument&,
    const coreLimitTimeForData* limits, zqDataPointArray* array)
    : m_host(host)
    , m_owner(owner)
{
    m_limits = limits ? *limits : coreLimitTimeForData { 0, 0, 0, 0 };
    m_base = std::make_unique<CCandleRTArray>(owner, array);
    alligmentTimePeriod();
}

CBaseIndicator::~CBaseIndicator()
{
    // Collected candles are saved first, because this needs the base array and the store;
    // unsubscribing needs the array's name as well. Only then are they released.
    CombineData();
    if (m_subscribed && m_base && m_host)
        m_host->unsubscribe(this, m_base->getDataPointArray()->name);
    m_accumulation.reset();
    m_base.reset();
    m_store.reset();
}

bool CBaseIndicator::isTick() const
{
    coreNameInstrument key;
    getName(key);
    return key.period.kind == 'I' && key.period.lenPeriod == 0;
}

int CBaseIndicator::periodSeconds(int64_t at) const
{
    coreNameInstrument key;
    getName(key);
    return time_period(key.period).getCountSecond(at);
}

void CBaseIndicator::align(coreLimitTimeForData& limits) const
{
    coreNameInstrument key;
    if (getName(key) != 0)
        return;
    time_period period(key.period);
    for (int64_t* value : { &limits.start, &limits.stop }) {
        // Values below -2 are left as they are; all others, 0 included, are cut to the period
        // step.
        if (*value < -2)
            continue;
        long long t = *value;
        *value = Common::DataArray::cutOffTimeInStep(&t, period, period.getCountSecond(t));
    }
}

void CBaseIndicator::alligmentTimePeriod()
{
    align(m_limits);
}

int CBaseIndicator::getInfoAboutDpa(coreListCreateData& list)
{
    if (!m_base || !list.arrays)
        return 1;
    list.count = 1;
    list.arrays[0] = m_base->getDataPointArray();
    return 0;
}

int CBaseIndicator::calculat(unsigned)
{
    if (!m_base)
        return 1;
    m_base->synchronize();
    return 0;
}

int CBaseIndicator::RegisterDataStore(const coreNameInstrument& key)
{
    m_store = std::make_unique<CDataStoreSymbol>(m_host, key);
    m_store->OpenSymbol();
    return 0;
}

int CBaseIndicator::getName(coreNameInstrument& key) const
{
    if (!m_base)
        return 1;
    m_base->getName(key);
    return 0;
}

bool CBaseIndicator::isIdenticalName(const coreNameInstrument& key) const
{
    coreNameInstrument own;
    // The leading :: is needed, because the member of the same name hides the free function.
    return getName(own) == 0 && ::isIdenticalName(own, key);
}

long long CBaseIndicator::getLastDateTime()
{
    return m_base ? m_base->GetLastDateTime(0) : -1;
}

long long CBaseIndicator::getFirstDateTime()
{
    return m_base ? m_base->GetFirstDateTime() : -1;
}

// Answers zeros rather than the limits held in m_limits, which limits() returns.
int CBaseIndicator::getLimitDate(coreLimitTimeForData* out)
{
    if (!out)
        return 1;
    std::memset(out, 0, sizeof(*out));
    return 0;
}

// GetHistData calls this with the requested range before each request, which lets a derived series
// react; here it changes nothing.
int CBaseIndicator::changeLimitData(int64_t, int64_t, bool, bool)
{
    return 0;
}

int CBaseIndicator::changeLimitStartData(int64_t)
{
    return 0;
}

void CBaseIndicator::GetWorkTimePeriod(namePeriod*) const { }

int CBaseIndicator::changeViewType(int)
{
    return 0;
}

int CBaseIndicator::ChangeEnableLenCount(int)
{
    return 0;
}

void* CBaseIndicator::getCoreHandle() const
{
    return m_base ? m_base->getDataPointArray()->item : nullptr;
}

int CBaseIndicator::ChangeNameTimeFrameForOwner(const namePeriod&)
{
    return 0;
}

int CBaseIndicator::setShowCandleEnabled(int)
{
    return 0;
}

int CBaseIndicator::ChangePrecis(int precision)
{
    m_precision = precision;
    if (m_base)
        m_base->setPrecis(precision);
    if (m_accumulation)
        m_accumulation->setPrecis(precision);
    return 0;
}

int CBaseIndicator::ClearData()
{
    if (!m_base)
        return 1;
    m_base->ReInicMemoForData(300, true);
    return 0;
}

void CBaseIndicator::setSubscribed(bool on)
{
    // Asking for the state already held does nothing, so the host sees subscribe and unsubscribe
    // strictly in turn.
    if (!m_host || !m_base || (m_subscribed != 0) == on)
        return;
    if (on)
        m_host->subscribe(this, m_base->getDataPointArray()->name);
    else
        m_host->unsubscribe(this, m_base->getDataPointArray()->name);
    m_subscribed = on ? 1 : 0;
}

int CBaseIndicator::changeLimitDate(const coreLimitTimeForData* limits, bool apply)
{
    if (!limits || !m_base)
        return 1;
    m_limits = *limits;
    alligmentTimePeriod();
    if (!apply)
        return 0;
    // States 0 and 4 leave the subscription as it is; in the other states it follows the flag, on
    // for 1 and off for anything else.
    if (m_limits.state != 0 && m_limits.state != 4)
        setSubscribed(m_limits.flag == 1);
    applyLimitDate(0);
    if (m_host)
        m_host->sendToCore(CORE_CALCULATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_owner), 1);
    return 0;
}

int CBaseIndicator::changeLimitDateForRt(const coreLimitTimeForData* limits)
{
    if (!limits || !m_base)
        return 1;
    m_limits = *limits;
    alligmentTimePeriod();
    // This variant can only drop the subscription; it neither subscribes nor requests data.
    if ((m_limits.state == 0 || m_limits.state == 4) && m_subscribed)
        setSubscribed(false);
    return 0;
}

void CBaseIndicator::askServer(int64_t from, int64_t to, int32_t count, int32_t final)
{
    coreNameInstrument key;
    if (getName(key) != 0)
        return;
    coreDataRequest request = LinkSeries::makeHistoryRequest(key, { from, to, count, final });
    // The request goes through the virtual GetHistData, so a final value of 1 also restarts the
    // accumulation.
    GetHistData(&request);
}

void CBaseIndicator::askByLimits(int32_t final)
{
    // A first time of 0 stands for an empty store. The range then ends one day past the present,
    // for example 1,000,000 becomes 1,086,400, so it includes the newest data.
    const int64_t stored = m_store ? m_store->GetFirstTime() : 0;
    const int64_t storedFirst = stored ? stored : m_host->now() + kDay;
    switch (m_limits.state) {
    case 0:
        askServer(m_limits.start, m_limits.stop, 0, final);
        break;
    case 1:
        askServer(m_limits.start, storedFirst, 0, final);
        break;
    case 2:
        askServer(0, 0, LinkSeries::kAllPoints, final);
        break;
    default:
        break;
    }
}

// State 4 goes through changeData, the others through insertDataPoints. The points still belong to
// the caller afterwards.
void CBaseIndicator::merge(coreCalcDpa* points, int count)
{
    if (!points || count <= 0)
        return;
    if (m_limits.state == 4)
        m_base->changeData(reinterpret_cast<unsigned char*>(points), count);
    else
        m_base->insertDataPoints(reinterpret_cast<unsigned char*>(points), count);
}

void CBaseIndicator::loadFromStore(int64_t from, int64_t to)
{
    StoreBuffer buffer;
    if (m_store && m_store->GetSymbolData(&buffer.points, buffer.count, from, to) == 0)
        merge(buffer.points, buffer.count);
}

void CBaseIndicator::loadAllFromStore()
{
    StoreBuffer buffer;
    if (m_store && m_store->GetSymbolData(&buffer.points, buffer.count) == 0)
        merge(buffer.points, buffer.count);
}

// Kind selects the ends to complete: 0 both, 1 the older, 2 the newer. States 4 and 3 are settled
// first and never reach that step.
void CBaseIndicator::applyLimitDate(int kind)
{
    if (m_limits.state == 4) {
        askServer(m_limits.start, m_limits.stop, 0, 0);
        return;
    }
    if (m_limits.state == 3) {
        // With 10 points held the shift is 9; with one or none there is nothing to shift.
        if (m_base->getCount() > 1)
            m_base->shiftMemoLeft(m_base->getCount() - 1);
        return;
    }
    // With neither array nor store holding data there are no ends to complete, so the whole range
    // is requested as final.
    if (m_base->getCount() == 0 && (!m_store || m_store->GetCountData() == 0)) {
        askByLimits(1);
        return;
    }
    // An empty array is filled from the store first, so that the steps below ask the server only
    // for what lies beyond it.
    if (m_base->getCount() == 0) {
        if (m_limits.state == 2)
            loadAllFromStore();
        else if (m_limits.state == 1)
            loadFromStore(m_limits.start, m_host->now() + kDay);
        else if (m_limits.state == 0)
            loadFromStore(m_limits.start, m_limits.stop);
    }
    if (kind < 2 && !m_host->systemLoading())
        completeOlderEnd();
    if (kind == 0 || kind == 2)
        completeNewerEnd();
}

void CBaseIndicator::completeOlderEnd()
{
    int64_t first = getFirstDateTime();
    const int64_t storeFirst = m_store ? m_store->GetFirstTime() : 0;
    if (m_limits.state == 2) {
        if (m_store && m_store->GetCountData() > 0 && storeFirst < first)
            loadFromStore(storeFirst, first);
        // The first time is read again because the load above may have moved it back; the server
        // is asked only for what is older still.
        if (!m_host->multiUser())
            askServer(kDay, getFirstDateTime(), 0, 0);
        return;
    }
    if (m_limits.state != 0 && m_limits.state != 1)
        return;
    if (m_limits.start >= first)
        return;
    if (m_store && m_store->GetCountData() > 0 && storeFirst < first) {
        loadFromStore(m_limits.start, first);
        first = getFirstDateTime();
    }
    if (m_limits.start < first && !m_host->multiUser()) {
        coreNameInstrument key;
        getName(key);
        // The start is moved back by three hours for kind 'I' and one day for 'D'. A start of
        // 1,000,000 with 'I' asks from 989,200, while a start of 0 or less asks from 86,400.
        const int64_t step = key.period.kind == 'I' ? 10800 : key.period.kind == 'D' ? kDay : 0;
        const int64_t from = m_limits.start <= 0 ? kDay : m_limits.start - step;
        askServer(from, first, 0, 0);
    }
}

void CBaseIndicator::completeNewerEnd()
{
    const int64_t newest = getLastDateTime();
    if (m_limits.state == 1 || m_limits.state == 2) {
        if (m_store && m_store->GetLastTime() > newest)
            loadFromStore(newest, m_host->now() + kDay);
        if (m_base->getCount() > 0) {
            const int count = m_base->getCount();
            coreCalcDpa previous;
            previous.time = newest;
            // The second newest point is taken, index 3 of 5, and one more period is subtracted: a
            // time of 7200 with a period of 3600 asks from 3600. The last candles held are thus
            // requested again along with the new ones. A single point stands in for itself.
            if (count > 1)
                std::memcpy(&previous, m_base->getDataForIndex(count - 2), sizeof(previous));
            const int64_t before = previous.time;
            askServer(before - periodSeconds(before), LinkSeries::kUpToNewest, 0, 1);
        } else {
            askByLimits(1);
        }
        m_historyRequested = 1;
    } else if (m_limits.state == 0) {
        // The array already reaches the stop, so nothing is loaded or requested.
        if (newest >= m_limits.stop) {
            m_base->chekForData(0, m_limits.stop);
            return;
        }
        loadFromStore(newest, m_limits.stop);
        // The end is read again after the load; if the store has closed the gap, no request goes
        // out.
        if (getLastDateTime() < m_limits.stop) {
            m_historyRequested = 1;
            askServer(getLastDateTime(), m_limits.stop, 0, 1);
        }
    }
}

int CBaseIndicator::GetHistData(coreDataRequest* request)
{
    if (!request || !m_base)
        return 1;
    const LinkSeries::HistoryRange range = LinkSeries::historyRange(*request);
    changeLimitData(range.from, range.to, true, false);
    // The empty accumulation must be in place before the request is sent, so that quotes arriving
    // during the wait, or an immediate answer, find it.
    if (range.final == 1) {
        coreNameInstrument key;
        getName(key);
        m_accumulation = std::make_unique<CCandleRTArray>(m_owner, key, kPointSize, kMaxEnabledCandleCount);
        m_accumulating = 1;
    }
    m_host->requestHistory(this, *request);
    return 0;
}

int CBaseIndicator::updateForHistData(const zqtrAnswerDataRequest* answer)
{
    if (!answer || !m_base)
        return 1;
    if (answer->points && answer->count > 0) {
        merge(answer->points, answer->count);
        // Tick series, kind 'I' with length 0, are merged into the array but not written to the
        // store.
        if (!(answer->key.period.kind == 'I' && answer->key.period.lenPeriod == 0) && m_store)
            m_store->InsertSymbolData(answer->points, answer->count);
    }
    // A word of 1 ends the wait, even in an answer without points. The points were merged above,
    // so CombineData works against an array that already has them.
    if (answer->word == 1) {
        if (m_accumulating)
            CombineData();
        m_accumulating = 0;
    }
    return 0;
}

int CBaseIndicator::updateBaseCandle(coreCalcDpa* candle)
{
    if (!candle || !m_base)
        return 1;
    m_base->updateCandle(candle, m_limits.state == 3);
    if (isTick())
        return 0;
    if (!m_accumulating) {
        // The store receives the array's last candle as it stands after the update, not the
        // incoming one.
        coreCalcDpa last;
        m_base->GetLastRtCandle(last);
        if (m_store)
            m_store->InsertSymbolData(&last, 1);
    } else if (m_accumulation) {
        m_accumulation->updateCandle(candle, false);
    }
    return 0;
}

// Answers 0 also when there is nothing to save. The candles are passed as one block starting at
// index 0, so they must lie next to each other in memory, and the accumulation is gone afterwards.
int CBaseIndicator::CombineData()
{
    if (!m_store || !m_accumulation || m_accumulation->getCount() == 0)
        return 0;
    m_accumulation->combineCandleData(m_base.get());
    m_store->InsertSymbolData(
        reinterpret_cast<coreCalcDpa*>(m_accumulation->getDataForIndex(0)), m_accumulation->getCount());
    m_accumulation.reset();
    return 0;
}

int CBaseIndicator::changeConnect(coreStateConnect* record)
{
    if (!record)
        return 1;
    if (record->state) {
        m_historyRequested = 0;
        m_connectionState = 2;
    } else {
        // The first record ever received only sets the state. A later one with state 0 completes
        // the newer end, so records 0, 1, 0 cause one completion, at the third.
        if (m_connectionState != 0 && m_base)
            applyLimitDate(2);
        m_connectionState = 1;
    }
    // The caller's record is changed before it is passed on to the core.
    record->item = nullptr;
    if (m_host)
        m_host->sendToCore(CORE_DPA_CHANGE_CONNECT, reinterpret_cast<ZQ_WPARAM>(m_owner),
            reinterpret_cast<ZQ_LPARAM>(record));
    return 0;
}

int CBaseIndicator::ChangeNameDateType(const coreNameInstrument& key, zqDataPointArray* array)
{
    if (!m_base)
        return 1;
    m_base->ReinicNewData(m_owner, key, array);
    RegisterDataStore(key);
    return 0;
}

int CBaseIndicator::GetLastRtCandle(coreCalcDpa& out) const
{
    if (!m_base)
        return 1;
    m_base->GetLastRtCandle(out);
    return 0;
}
