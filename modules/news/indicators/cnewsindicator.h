#pragma once

#include "api/dataitemrecords.h"
#include "api/instrumentrecords.h"
#include "common/series/cbaseindicator.h"
#include "modules/news/indicators/cnewsdatapointarray.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "services/properties/widgetpropertyprovider.h"

#include <QObject>

#include <memory>

class CXMLWorkData;

namespace NewsfeedModule {

class CSingleNews;

// Filter word bits; the word is also the index of the "Type of indicator" choice.
using TypeOfFilter = int32_t;
constexpr TypeOfFilter kFilterRateOfChange = 1;
constexpr TypeOfFilter kFilterImportant = 2;
constexpr TypeOfFilter kFilterKeyWords = 4;

// A calculation object of the core that writes the news of one language store into one series
// of news points. The candle indicator and the one without base series build on it.
class CNewsIndicator : public Common::DataArray::CBaseIndicator
{
public:
    using News = CSingleLanguageNewsManager::News;

    CNewsIndicator(CSingleLanguageNewsManager* store, const coreNameInstrument& name, void* coreId);
    ~CNewsIndicator() override;

    // The core's calculation entry: 0 incremental, 1 full. A busy store is retried shortly.
    int calculat(unsigned mode) override;
    void CreateEmitData(int code) override;
    void SetPrecis() override;
    virtual void Initialize() = 0;
    virtual int GetCountDataArray() const { return 1; }
    virtual void GetOutDpa(coreListCreateData* record);
    virtual int GetInputDataArrayCount() const = 0;
    // The desk's "SampleNewsIndicator" node: display, filter word and base series.
    virtual void Serialize(CXMLWorkData& node, int load);
    virtual void ChangeInstrument(int) { }
    virtual void RecalculateAll(int& kind) = 0;
    virtual void RecalculateLast(int& kind) = 0;
    virtual bool FilterImportant(const News& news) const;
    virtual bool FilterInstrument(const News& news) const;
    // The dialog's choices: the filter word and the news language.
    virtual void ApplyPropertyIndicator(coreTypeUpdateDpa& update);
    void SetLanguage(const QString& code, coreTypeUpdateDpa& update);
    // A modal property dialog; 1 once it is closed.
    int ShowPropertyDialog(QWidget* parent);
    void ApplyPropertyDialog();
    WidgetPropertyProvider& GetWidgetPropertyProvider() { return m_properties; }

    void UpdateDPA(unsigned mode) { calculat(mode); }
    void SetManager(CSingleLanguageNewsManager* store) { m_store = store; }
    CSingleLanguageNewsManager* GetManager() const { return m_store; }
    void* GetCoreId() const { return m_coreId; }
    void* GetOwner() const { return m_coreId; }
    CNewsDataPointArray& GetNewsDataPointArray() { return m_news; }
    const CNewsDataPointArray& GetNewsDataPointArray() const { return m_news; }
    zqDataPointArray* GetDataPointArray() { return m_news.getDataPointArray(); }

    int GetLastMainDataPointOffset() const { return m_lastOffset; }
    void SetLastMainDataPointOffset(int offset) { m_lastOffset = offset < 0 ? 0 : offset; }
    TypeOfFilter GetTypeOfFilter() const { return m_filter; }
    void SetTypeOfFilter(int filter) { m_filter = filter; }
    void SetTypeOfIndicator(TypeOfFilter filter, coreTypeUpdateDpa* update);
    void SetCalculateFilter(bool on);
    void SetImportantFilter(bool on);
    void SetNeedRecalculate() { m_needRecalculate = true; }
    bool IsNeedRecalculate() const { return m_needRecalculate; }
    void RecalculateIfNeed();
    int GetNeedRecalculateNumber() const { return m_needRecalculateNumber; }
    void SetNeedRecalculateNumber(int number) { m_needRecalculateNumber = number; }
    // Whether a recalculation waits for the store's lock.
    bool IsRetryPending() const { return m_retryPending; }

    // The same instrument and period as the base series.
    bool IsIdenticalOwnerName(const coreNameInstrument& name) const;
    void SendStartWorkForContainer() const;
    void SendStopWorkForContainer() const;
    // Places one news on the first point without a title; false when the series holds it.
    bool AddNews(CNewsDataPointArray& array, const CSingleNews& news, long candleTime) const;

protected:
    // The base series' UTF-16 name; empty without one.
    QString BaseName() const;
    // Saves or loads the node; the base data type is kept when one is given.
    void SerializeNode(CXMLWorkData& node, int load, int* baseDataType);
    // Registers the page and the two properties, the type starting at the given value.
    void InitializeProperties(const std::shared_ptr<BaseVisualPropertyWidgetFactory>& page, int type);

private:
    void RetryLater(unsigned mode);

    CSingleLanguageNewsManager* m_store = nullptr;
    CNewsDataPointArray m_news;
    void* m_coreId = nullptr;
    int m_lastOffset = 0;
    WidgetPropertyProvider m_properties;
    TypeOfFilter m_filter = kFilterKeyWords;
    bool m_needRecalculate = false;
    int m_needRecalculateNumber = 0;
    bool m_retryPending = false;
    unsigned m_retryMode = 0;
    // Ends the retry timer with the indicator.
    std::unique_ptr<QObject> m_retryContext;
};

} // namespace NewsfeedModule
