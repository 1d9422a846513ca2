/*
 * Declares a series that owns the array it shows but not the base points behind it. Callers set
 * limits, quantity or period through the overrides and then run calculat, which brings the shown
 * array up to date. Two periods are tracked, the base's own and the working one: if they match,
 * the array is a window on the base's memory, otherwise it holds candles built from it.
 */
#pragma once

// A dependent price series: shows another item's bars as a window in their own period (limited
// by the time limits and the enabled quantity of candles) or as candles of a longer working
// period built from them.

#include "common/series/time_period.h"
#include "modules/transport/series/cbaseindicator.h"

#include <vector>

class CDependetIndicator : public CBaseIndicator
{
public:
    // Used for a new series and when saved state holds no quantity.
    static constexpr int kDefaultEnabledQuantity = 5000;
    // The view types a candle series can be shown in.
    static bool isAcceptedViewType(int type) { return (type >= 1 && type <= 7) || type == 11; }

    // The first array of the base list is kept as a plain pointer, so it has to stay valid until
    // the series is destroyed or renamed to another array.
    CDependetIndicator(CLinkSeriesHost* host, void* owner, const coreNameInstrument& key,
        const coreLimitTimeForData* limits, coreListCreateData* base, int viewType);
    ~CDependetIndicator() override;

    int isHeadData() const override { return 0; }
    int getInfoAboutDpa(coreListCreateData& list) override;
    int calculat(unsigned start) override;
    int RegisterDataStore(const coreNameInstrument&) override { return 0; }
    int getName(coreNameInstrument& key) const override;
    long long getFirstDateTime() override;
    int getLimitDate(coreLimitTimeForData* out) override;
    int changeLimitData(int64_t start, int64_t stop, bool setStart, bool setStop) override;
    int changeLimitStartData(int64_t seconds) override;
    void GetWorkTimePeriod(namePeriod* period) const override;
    int changeViewType(int type) override;
    int ChangeNameDateType(const coreNameInstrument& key, zqDataPointArray* array) override;
    int ChangeEnableLenCount(int count) override;
    void* getCoreHandle() const override;
    int ChangeNameTimeFrameForOwner(const namePeriod& period) override;
    int setShowCandleEnabled(int count) override;
    // Clearing and combining do nothing here: the points are the base's, or can be built from them
    // again by calculat(1).
    int ClearData() override { return 0; }
    int CombineData() override { return 0; }
    int ChangePrecis(int precision) override;
    void FollowBasePrecision() override;
    int RenameDpaForSystem(const QString& name) override;
    int Serialize(CXMLWorkData* xml, int load, int copy) override;
    int SaveStartParam(CXMLWorkData* xml) override;
    int WriteStartParam(CXMLWorkData* xml, bool withLimits) override;
    void saveStartParam() override;
    void coreCreateUndoStart() override;
    void coreCreateUndoRead(const coreUndoStart* undo) override;
    // The base series' newest point, and the time of the shown point `before` places from the end.
    using CBaseIndicator::getLastDateTime;
    long long getLastDateTime(int before);

    // The index refers to periods(), where 0 stands for the base period. With notify set, the core
    // is told of the new period.
    void ChangeNameIndexTimeFrame(int index, bool notify);
    void inicLimitData();
    void createMyListPeriod();

    const std::vector<Common::DataArray::time_period>& periods() const { return m_periods; }
    int periodIndex() const { return m_periodIndex; }
    int offset() const { return m_offset; }
    int enabledQuantity() const { return m_enabledQuantity; }
    CCandleRTArray* shownArray() const { return m_shown.get(); }

private:
    using time_period = Common::DataArray::time_period;

    bool inBasePeriod() const;
    void readDefaults(int viewType);
    void bindToBase();
    void notifyTimeFrame();
    void notifyUpdate();
    const char* startParamName() const;
    void saveDisplay(CXMLWorkData& node) const;
    void loadDisplay(CXMLWorkData& node);
    void saveState(CXMLWorkData& node) const;
    void readLimits(CXMLWorkData& node);
    time_period readWorkPeriod(CXMLWorkData& node) const;
    int indexOfPeriod(const time_period& period) const;
    int renameDirect(const coreNameInstrument& key, zqDataPointArray* array);
    void undoWindow();
    void shiftWindow(int points);
    void fullRecalculation();
    void trimToEnabledQuantity();
    void updateNewest();

    // Either bound to the base's points or holding candles of its own; isBound tells which, and
    // shiftWindow acts on the difference.
    std::unique_ptr<CCandleRTArray> m_shown;
    // Number of base points hidden before the window's first one. It stays 0 for built candles,
    // even after trimming.
    int m_offset = 0;
    // Compared with the base's current buffer to notice that it has moved; it is not used to read
    // points.
    const unsigned char* m_lastBaseBuffer = nullptr;
    // Base points known at the last calculation. The next live update of longer candles resumes at
    // the last of them.
    int m_baseCount = 0;
    Common::DataArray::time_period m_basePeriod;
    // Equal to m_basePeriod while the base's own bars are shown.
    Common::DataArray::time_period m_workPeriod;
    // Position of the working period in m_periods, or 0 if it is not found there.
    int m_periodIndex = 0;
    std::vector<Common::DataArray::time_period> m_periods;
    // A negative value shows all candles.
    int m_enabledQuantity = kDefaultEnabledQuantity;
    // The base's descriptor, not owned; renameDirect replaces it.
    zqDataPointArray* m_baseDescriptor;
};
