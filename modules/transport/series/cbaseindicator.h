#pragma once

// A head price series: stands behind one symbol data item of the core (an instrument, price side
// and period), owns its real-time candle array, fills it from the bar store and the history
// server, folds live quotes into its candles and writes what it receives back to the store.

#include "api/dataitemrecords.h"
#include "api/dpalinkrecords.h"
#include "api/transportrecords.h"
#include "common/series/ccandlertarray.h"
#include "modules/transport/series/cdatastoresymbol.h"
#include "modules/transport/series/clinkserieshost.h"

#include <memory>

class CXMLWorkData;
struct coreUndoStart;

class CBaseIndicator
{
public:
    using CCandleRTArray = Common::DataArray::CCandleRTArray;
    // Candles every live array holds room for.
    static constexpr int kMaxEnabledCandleCount = 3000;

    // A head series; `limits` is not taken over (the series starts "from start to now").
    CBaseIndicator(CLinkSeriesHost* host, void* owner, const coreNameInstrument& key,
        const coreLimitTimeForData* limits, coreCalcCallback calc, int precision);
    // The base part of a dependent series, over another item's array.
    CBaseIndicator(CLinkSeriesHost* host, void* owner, const coreNameInstrument& key,
        const coreLimitTimeForData* limits, zqDataPointArray* array);
    CBaseIndicator(const CBaseIndicator&) = delete;
    CBaseIndicator& operator=(const CBaseIndicator&) = delete;
    virtual ~CBaseIndicator();

    virtual int isHeadData() const { return 1; }
    virtual int getInfoAboutDpa(coreListCreateData& list);
    virtual int calculat(unsigned start);
    virtual int updateBaseCandle(coreCalcDpa* candle);
    virtual int RegisterDataStore(const coreNameInstrument& key);
    virtual int getName(coreNameInstrument& key) const;
    virtual int GetHistData(coreDataRequest* request);
    virtual long long getLastDateTime();
    virtual long long getFirstDateTime();
    virtual int getLimitDate(coreLimitTimeForData* out);
    virtual int changeLimitData(int64_t start, int64_t stop, bool setStart, bool setStop);
    virtual int changeLimitStartData(int64_t seconds);
    virtual void GetWorkTimePeriod(namePeriod* period) const;
    virtual int changeViewType(int type);
    virtual int ChangeNameDateType(const coreNameInstrument& key, zqDataPointArray* array);
    virtual int ChangeEnableLenCount(int count);
    virtual void* getCoreHandle() const;
    virtual int ChangeNameTimeFrameForOwner(const namePeriod& period);
    virtual int setShowCandleEnabled(int count);
    virtual int ClearData();
    virtual int CombineData();
    virtual int ChangePrecis(int precision);
    // A series over another item's array takes that array's precision again; a head series has
    // no such array.
    virtual void FollowBasePrecision() { }
    virtual int RenameDpaForSystem(const QString&) { return 0; }
    // A head series keeps no saved state: these do nothing and answer 0. `copy` is 1 for an
    // undo exchange, 0 for the desktop.
    virtual int Serialize(CXMLWorkData*, int /*load*/, int /*copy*/) { return 0; }
    virtual int SaveStartParam(CXMLWorkData*) { return 0; }
    virtual int WriteStartParam(CXMLWorkData*, bool) { return 0; }
    // Save as default.
    virtual void saveStartParam() { }
    virtual void coreCreateUndoStart() { }
    virtual void coreCreateUndoRead(const coreUndoStart*) { }

    bool isMyOwner(void* owner) const { return owner && owner == m_owner; }
    bool isIdenticalName(const coreNameInstrument& key) const;
    int changeLimitDate(const coreLimitTimeForData* limits, bool apply);
    int changeLimitDateForRt(const coreLimitTimeForData* limits);
    int changeConnect(coreStateConnect* record);
    int updateForHistData(const zqtrAnswerDataRequest* answer);
    int GetLastRtCandle(coreCalcDpa& out) const;
    void alligmentTimePeriod();
    // Subscribes to or drops the live quotes of the series' key.
    void setSubscribed(bool on);

    void* owner() const { return m_owner; }
    // A series takes its desktop state once.
    bool loaded() const { return m_loaded; }
    void setLoaded() { m_loaded = true; }
    const coreLimitTimeForData& limits() const { return m_limits; }
    CCandleRTArray* baseArray() const { return m_base.get(); }
    bool accumulating() const { return m_accumulating != 0; }
    bool subscribed() const { return m_subscribed != 0; }
    bool historyRequested() const { return m_historyRequested != 0; }
    coreCalcCallback calculation() const { return m_calc; }
    int precision() const { return m_precision; }

protected:
    bool isTick() const;
    void align(coreLimitTimeForData& limits) const;
    void applyLimitDate(int kind);
    void askServer(int64_t from, int64_t to, int32_t count, int32_t final);
    void askByLimits(int32_t final);
    void loadFromStore(int64_t from, int64_t to);
    void loadAllFromStore();
    void merge(coreCalcDpa* points, int count);
    void completeOlderEnd();
    void completeNewerEnd();
    int periodSeconds(int64_t at) const;

    CLinkSeriesHost* m_host;
    void* m_owner;
    std::unique_ptr<CCandleRTArray> m_base;
    std::unique_ptr<CCandleRTArray> m_accumulation;
    coreCalcCallback m_calc = nullptr;
    int m_precision = 4;
    std::unique_ptr<CDataStoreSymbol> m_store;
    int m_systemNumber = -1;
    coreLimitTimeForData m_limits;
    int m_historyRequested = 0;
    int m_connectionState = 0;
    int m_accumulating = 0;
    int m_subscribed = 0;
    bool m_loaded = false;
};
