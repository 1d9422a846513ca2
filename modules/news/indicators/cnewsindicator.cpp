/*
 * Drives the calculation of a news indicator and the settings that steer it. calculat locks the
 * news store, lets a derived class refill m_news through RecalculateAll or RecalculateLast, then
 * unlocks and reports the update kind to the core; a busy store is tried again by timer. The bits
 * in m_filter decide what FilterImportant and FilterInstrument let through. SetCalculateFilter and
 * SetImportantFilter only mark the need for a recalculation, while the property dialog starts one
 * itself.
 */
#include "modules/news/indicators/cnewsindicator.h"

#include "api/dataitemmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/series/corechannel.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/dialogs/propertydialog.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/languages/languages.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "services/properties/dpaserialization.h"

#include <QTimer>

#include <cstring>

namespace NewsfeedModule {

namespace {
constexpr int kRetryMs = 50;

// The search stops at the capacity, so a name that fills its field without a terminator is not
// read beyond it.
QString Name(const char16_t* units, int capacity)
{
    return QString::fromUtf16(units, std::find(units, units + capacity, u'\0') - units);
}
} // namespace

CNewsIndicator::CNewsIndicator(
    CSingleLanguageNewsManager* store, const coreNameInstrument& name, void* coreId)
    : m_store(store)
    , m_news(coreId, name)
    , m_coreId(coreId)
    , m_retryContext(std::make_unique<QObject>())
{
    zqDataPointArray* descriptor = m_news.getDataPointArray();
    descriptor->typeShowDataPoint = 12;
    descriptor->typePen = 1;
    descriptor->weight = 1;
}

CNewsIndicator::~CNewsIndicator() = default;

int CNewsIndicator::calculat(unsigned mode)
{
    if (!m_store)
        return 0;
    QMutex& mutex = m_store->GetMutex();
    // tryLock keeps the calling thread from waiting on a busy store. Leaving here, before
    // CORE_STOP_COMMAND goes out, also keeps each stop paired with the start sent at the end.
    if (!mutex.tryLock()) {
        RetryLater(mode);
        return 0;
    }
    m_retryPending = false;
    Common::DataArray::CoreChannel::Send(CORE_STOP_COMMAND, reinterpret_cast<ZQ_WPARAM>(m_coreId), 0);
    if (Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray())
        base->synchronize();
    int kind = ZQ_UPDATE_DISPLAY;
    const int number = m_store->GetNeedRecalculateNumberHeld();
    // A number that differs from the one last seen forces a full pass even for mode 0: with 3
    // remembered and 4 in the store, RecalculateAll runs and 4 is remembered. Modes other than 0
    // and 1 recalculate only in this case.
    if (number != m_needRecalculateNumber) {
        m_needRecalculateNumber = number;
        RecalculateAll(kind);
    } else if (mode == 1) {
        RecalculateAll(kind);
    } else if (mode == 0) {
        RecalculateLast(kind);
    }
    // The subscribers read the store while they hear of the update, so the lock goes first.
    mutex.unlock();
    if (kind == ZQ_UPDATE_NEW_DATA || kind == ZQ_UPDATE_ALL) {
        coreTypeUpdateDpa update { kind, 1, 0 };
        Common::DataArray::CoreChannel::Send(
            CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_coreId), reinterpret_cast<ZQ_LPARAM>(&update));
    }
    Common::DataArray::CoreChannel::Send(CORE_START_COMMAND, reinterpret_cast<ZQ_WPARAM>(m_coreId), 0);
    return 0;
}

// The news client holds the lock while it stores news: the recalculation waits for it instead
// of being lost. A full one asked meanwhile stays full.
void CNewsIndicator::RetryLater(unsigned mode)
{
    // One timer serves the requests made while it is pending: 0 followed by 1 gives max(0, 1) = 1,
    // and the lambda reads m_retryMode only when it fires, so it sees the raised mode.
    if (m_retryPending) {
        m_retryMode = std::max(m_retryMode, mode);
        return;
    }
    m_retryPending = true;
    m_retryMode = mode;
    // Given a context object, Qt drops the shot once that object is destroyed, so the captured
    // this is not used after the indicator is gone.
    QTimer::singleShot(kRetryMs, m_retryContext.get(), [this] { calculat(m_retryMode); });
}

void CNewsIndicator::CreateEmitData(int code)
{
    NewsContext* module = NewsContext::Instance();
    if (!module)
        return;
    coreInfoCreateIndicator record;
    // Clearing first leaves the base name and item zero for an indicator without a base series.
    std::memset(&record, 0, sizeof record);
    record.action = 0;
    std::memcpy(&record.indicatorName, &m_news.getDataPointArray()->name, sizeof record.indicatorName);
    record.eventInterface = module->GetEventInterface();
    record.indicatorItem = m_coreId;
    if (const Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray()) {
        std::memcpy(&record.baseName, &base->getDataPointArray()->name, sizeof record.baseName);
        // The base descriptor's owner names the base series' data item.
        record.baseItem = base->getDataPointArray()->item;
    }
    module->EmitEventIndicator(&record, code);
}

void CNewsIndicator::SetPrecis()
{
    if (const Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray())
        m_news.getDataPointArray()->precision = base->getDataPointArray()->precision;
}

void CNewsIndicator::GetOutDpa(coreListCreateData* record)
{
    if (!record)
        return;
    // With arrays null a caller learns the count alone; otherwise the array needs room for at
    // least one entry.
    record->count = GetCountDataArray();
    if (record->arrays)
        record->arrays[0] = m_news.getDataPointArray();
}

bool CNewsIndicator::FilterImportant(const News& news) const
{
    if (!news)
        return false;
    return !(m_filter & kFilterImportant) || news->IsImportant();
}

bool CNewsIndicator::FilterInstrument(const News& news) const
{
    if (!news)
        return false;
    return !(m_filter & kFilterKeyWords) || news->IsInstrument(BaseName());
}

// update is raised to ZQ_UPDATE_ALL only on a real change and is otherwise left alone, so a kind
// set earlier by the caller survives.
void CNewsIndicator::SetTypeOfIndicator(TypeOfFilter filter, coreTypeUpdateDpa* update)
{
    const TypeOfFilter old = m_filter;
    m_filter = filter;
    if (old != filter && update)
        update->kind = ZQ_UPDATE_ALL;
}

// Only flags the change, so several toggles cost one recalculation when RecalculateIfNeed runs.
// Switching on turns a word of 4 into 4 | 1 = 5, switching off turns 5 back into 4, and the other
// bits stay.
void CNewsIndicator::SetCalculateFilter(bool on)
{
    const TypeOfFilter word = on ? (m_filter | kFilterRateOfChange) : (m_filter & ~kFilterRateOfChange);
    if (word != m_filter) {
        m_filter = word;
        m_needRecalculate = true;
    }
}

void CNewsIndicator::SetImportantFilter(bool on)
{
    const TypeOfFilter word = on ? (m_filter | kFilterImportant) : (m_filter & ~kFilterImportant);
    if (word != m_filter) {
        m_filter = word;
        m_needRecalculate = true;
    }
}

void CNewsIndicator::RecalculateIfNeed()
{
    if (!m_needRecalculate)
        return;
    // If the store is busy, calculat leaves a retry in mode 1 behind, so clearing the flag does
    // not lose the request.
    calculat(1);
    m_needRecalculate = false;
}

bool CNewsIndicator::IsIdenticalOwnerName(const coreNameInstrument& name) const
{
    const QString text = Name(name.name, 255);
    const Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    if (text.isEmpty() || !base)
        return false;
    const coreNameInstrument& own = base->getDataPointArray()->name;
    if (text != Name(own.name, 255))
        return false;
    // The length counts only for kind 'I': 'I' with 5 and 'I' with 60 differ, while two 'D'
    // periods match whatever their lengths.
    if (name.period.kind == 'I')
        return own.period.kind == 'I' && own.period.lenPeriod == name.period.lenPeriod;
    return own.period.kind == name.period.kind;
}

void CNewsIndicator::SendStartWorkForContainer() const
{
    Common::DataArray::CoreChannel::Send(CORE_START_COMMAND, reinterpret_cast<ZQ_WPARAM>(m_coreId), 0);
}

void CNewsIndicator::SendStopWorkForContainer() const
{
    Common::DataArray::CoreChannel::Send(CORE_STOP_COMMAND, reinterpret_cast<ZQ_WPARAM>(m_coreId), 0);
}

// Scans from the end, so the first titled point met fixes the target right after it. With points 0
// to 2 titled out of 5, i = 4 and 3 are passed over, i = 2 sets target to 3, and the scan goes on
// only to look for the same id. With no titled point target stays 0.
bool CNewsIndicator::AddNews(CNewsDataPointArray& array, const CSingleNews& news, long candleTime) const
{
    int target = 0;
    for (int i = array.getCount() - 1; i >= 0; --i) {
        const CNewsDataPoint* point = array.at(i);
        if (point->count < 1)
            continue;
        if (point->titles[point->count - 1].id == news.GetId())
            return false;
        if (target == 0)
            target = i + 1;
    }
    CNewsDataPoint* point = array.AddInicData(target);
    if (!point)
        return false;
    point->time = candleTime != 0 ? int64_t(candleTime) : news.GetDateTime();
    point->reserved1 = 0;
    point->reserved2 = 0;
    // A point holds one title: a stale count cannot write past it.
    if (point->count < 0 || point->count >= 1)
        point->count = 0;
    news.Fill(point->titles[point->count]);
    ++point->count;
    return true;
}

void CNewsIndicator::InitializeProperties(
    const std::shared_ptr<BaseVisualPropertyWidgetFactory>& page, int type)
{
    m_properties.AddGroup(0, page);
    int position = 0;
    int index = 0;
    for (const language_class& language : Languages::all.entries()) {
        // The position is an index into Languages::all, which ApplyPropertyIndicator turns back
        // into a code with codeAt; no match or no store selects the first entry.
        if (m_store && m_store->GetLanguageCode() == QLatin1String(language.code()))
            position = index;
        ++index;
    }
    m_properties.GetProperties().AddProperty<int>(0, 0, type);
    m_properties.GetProperties().AddProperty<int>(0, 1, position);
}

void CNewsIndicator::ApplyPropertyIndicator(coreTypeUpdateDpa& update)
{
    const levels::PropertyContainer& properties = m_properties.GetProperties();
    SetTypeOfIndicator(properties.GetProperty<int>(0, 0, m_filter), &update);
    const int position = properties.GetProperty<int>(0, 1, 0);
    const QString code = Languages::all.codeAt(position);
    // An unusable position keeps the current language, but a filter change made above still stands
    // in update.
    if (position < 0 || code.isEmpty())
        return;
    SetLanguage(code, update);
}

void CNewsIndicator::SetLanguage(const QString& code, coreTypeUpdateDpa& update)
{
    // Set without comparing the code to the language in use, so applying the dialog with a valid
    // position ends in a full recalculation.
    update.kind = ZQ_UPDATE_ALL;
    NewsContext* module = NewsContext::Instance();
    if (module && module->GetNewsManager())
        module->GetNewsManager()->IndicatorChangeLanguage(*this, code);
}

int CNewsIndicator::ShowPropertyDialog(QWidget* parent)
{
    Gui::PropertyDialog dialog(
        parent, m_properties, QStringLiteral("title"), [this] { ApplyPropertyDialog(); });
    dialog.exec();
    return 1;
}

void CNewsIndicator::ApplyPropertyDialog()
{
    coreTypeUpdateDpa update { ZQ_UPDATE_DISPLAY, 0, 0 };
    ApplyPropertyIndicator(update);
    if (update.kind == ZQ_UPDATE_ALL)
        calculat(1);
    NewsContext* module = NewsContext::Instance();
    if (!module)
        return;
    // An undo milestone.
    zqwcChangeShow change;
    std::memset(&change, 0, sizeof change);
    // Copying at most one byte less than the size, after the memset, keeps the text terminated.
    std::strncpy(change.text, "Change Indicator", sizeof change.text - 1);
    module->SendMessageCheckMain(module->GetShellModuleHandle(), ZQ_WINDOW_COMPONENT_CHANGE_SHOW,
        reinterpret_cast<ZQ_WPARAM>(&change), 0);
}

void CNewsIndicator::Serialize(CXMLWorkData& node, int load)
{
    SerializeNode(node, load, nullptr);
}

// Each read passes the current value as its fallback. The base data type is touched only when the
// caller hands in a pointer, as CSampleNewsIndicator does and Serialize above does not.
void CNewsIndicator::SerializeNode(CXMLWorkData& node, int load, int* baseDataType)
{
    std::unique_ptr<CXMLWorkData> own(node.createNode("SampleNewsIndicator", 0));
    if (!own)
        return;
    if (load) {
        DpaSerialization::Load(*own, m_news.getDataPointArray());
        m_filter = own->readInteger("TypeOfFilter", m_filter);
        if (baseDataType)
            *baseDataType = own->readInteger("TypeBaseData", *baseDataType);
        DpaSerialization::LoadBaseDpa(*own, m_coreId);
        return;
    }
    DpaSerialization::Save(*own, m_news.getDataPointArray());
    own->writeInteger("TypeOfFilter", m_filter);
    if (baseDataType) {
        own->writeInteger("TypeBaseData", *baseDataType);
        DpaSerialization::SaveBaseDpa(*own, GetBaseDataPointArray());
    }
    own->writeParameters();
}

QString CNewsIndicator::BaseName() const
{
    const Common::DataArray::CCandleDataPointArray* base = GetBaseDataPointArray();
    return base ? Name(base->getDataPointArray()->name.name, 255) : QString();
}

} // namespace NewsfeedModule
