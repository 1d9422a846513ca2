#include "modules/transport/linkmodule/series/clinkseries.h"

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/transportmessages.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/transport/linkmodule/clinkmodule.h"
#include "modules/transport/linkmodule/ctransportobject.h"
#include "modules/transport/series/cdependetindicator.h"

#include <cstddef>
#include <cstring>
#include <ctime>
#include <exception>

CLinkSeries::CLinkSeries(CLinkModule* module)
    : m_module(module)
{
}

void CLinkSeries::stop()
{
    m_list.CombineData();
    m_stopped = true;
}

ZQ_SEND_MESSAGE CLinkSeries::sendFunction() const
{
    return m_stopped ? nullptr : m_module->GetSendFunction();
}

void* CLinkSeries::coreHandle() const
{
    return m_module->GetCoreHandle();
}

void* CLinkSeries::linkInterface() const
{
    return m_module->GetEventInterface();
}

void* CLinkSeries::storeInterface() const
{
    return m_module->dataStoreInterface();
}

int CLinkSeries::serverMode() const
{
    return m_module->serverMode();
}

bool CLinkSeries::multiUser() const
{
    return m_module->multiUser() != 0;
}

bool CLinkSeries::systemLoading() const
{
    return m_module->systemLoading() == 1;
}

int CLinkSeries::defaultCandleShowType() const
{
    return m_module->defaultCandleShowType();
}

void CLinkSeries::setDefaultCandleShowType(int type)
{
    m_module->SetDefaultCandleShowType(type);
}

std::unique_ptr<CXMLWorkData> CLinkSeries::getDefaultXml()
{
    return m_stopped ? nullptr : m_module->getDefaultXml();
}

void CLinkSeries::saveDefaultXml(std::unique_ptr<CXMLWorkData> document)
{
    m_module->saveDefaultXml(std::move(document));
}

QString CLinkSeries::translate(const char* key) const
{
    return m_module->tr(key);
}

void CLinkSeries::subscribe(void* series, const coreNameInstrument& key)
{
    CORE_OBJECT_SYSTEM subscriber { linkInterface(), series };
    if (CTransportObject* link = m_module->getTransportObject())
        link->SubscribeSymbolData(&subscriber, &key);
}

void CLinkSeries::unsubscribe(void* series, const coreNameInstrument& key)
{
    CORE_OBJECT_SYSTEM subscriber { linkInterface(), series };
    if (CTransportObject* link = m_module->getTransportObject())
        link->UnSubscribeSymbolData(&subscriber, &key);
}

void CLinkSeries::requestHistory(void* series, coreDataRequest& request)
{
    CORE_OBJECT_SYSTEM subscriber { linkInterface(), series };
    if (CTransportObject* link = m_module->getTransportObject())
        link->GetSymbolData(&subscriber, &request);
}

int64_t CLinkSeries::now() const
{
    return int64_t(std::time(nullptr));
}

CBaseIndicator* CLinkSeries::ours(ZQ_WPARAM p1) const
{
    void* series = reinterpret_cast<void*>(p1);
    return m_list.isMyIndicator(series) ? static_cast<CBaseIndicator*>(series) : nullptr;
}

void CLinkSeries::notifyCore(CBaseIndicator* series, unsigned start, coreTypeUpdateDpa update)
{
    sendToCore(CORE_CALCULATE_DPA, reinterpret_cast<ZQ_WPARAM>(series->owner()), ZQ_LPARAM(start));
    sendToCore(
        CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(series->owner()), reinterpret_cast<ZQ_LPARAM>(&update));
}

// The messages of the core and of the server clients that reach the series; p1 is the series
// unless said otherwise.

int CLinkSeries::onLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return saveLoadReQuest(ours(p1), reinterpret_cast<const coreSzNode*>(p2), true);
}

int CLinkSeries::onSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return saveLoadReQuest(ours(p1), reinterpret_cast<const coreSzNode*>(p2), false);
}

int CLinkSeries::onGetOutDataArray(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    return series && p2 ? series->getInfoAboutDpa(*reinterpret_cast<coreListCreateData*>(p2)) : 0;
}

int CLinkSeries::onGetCountDataArray(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p2)
        return 1;
    *reinterpret_cast<int32_t*>(p2) = ours(p1) ? 1 : 0;
    return 0;
}

// A price series offers no further ways to show it: no entries.
int CLinkSeries::onGetListTypeShow(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (ours(p1) && p2)
        std::memset(reinterpret_cast<void*>(p2), 0, 2 * sizeof(int32_t));
    return 0;
}

int CLinkSeries::onChangeLimitData(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    if (!systemLoading() && series && p2)
        series->changeLimitDate(reinterpret_cast<const coreLimitTimeForData*>(p2), true);
    return 0;
}

int CLinkSeries::onDeleteIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return deleteIndicator(ours(p1));
}

int CLinkSeries::onUpdateDpaHistory(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CBaseIndicator* series = ours(p1); series && p2) {
        series->GetHistData(reinterpret_cast<coreDataRequest*>(p2));
        series->calculat(1);
    }
    return 0;
}

int CLinkSeries::onChangeConnect(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CBaseIndicator* series = ours(p1))
        series->changeConnect(reinterpret_cast<coreStateConnect*>(p2));
    return 0;
}

int CLinkSeries::onGetLimitDate(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CBaseIndicator* series = ours(p1))
        series->getLimitDate(reinterpret_cast<coreLimitTimeForData*>(p2));
    return 0;
}

// p1 is the series' owner item, p2 the seconds to move the start back.
int CLinkSeries::onChangeLimitStartData(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CBaseIndicator* owned = m_list.isMyOwner(reinterpret_cast<void*>(p1)))
        owned->changeLimitStartData(int64_t(p2));
    return 0;
}

int CLinkSeries::onRenameDpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    auto* record = reinterpret_cast<coreCreateIndicator*>(p2);
    if (series && record && record->inputs && record->inputs->arrays)
        return series->ChangeNameDateType(record->name, record->inputs->arrays[0]);
    return 1;
}

int CLinkSeries::onChangeViewType(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    return series && p2 ? series->changeViewType(*reinterpret_cast<int32_t*>(p2)) : 1;
}

int CLinkSeries::onChangeCountDpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    return series ? series->ChangeEnableLenCount(int(p2)) : 1;
}

int CLinkSeries::onChangeChildDate(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CBaseIndicator* series = ours(p1))
        series->changeLimitDate(reinterpret_cast<const coreLimitTimeForData*>(p2), false);
    return 0;
}

int CLinkSeries::onOwnerChangeTimeFrame(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    if (!series || !p2)
        return 1;
    // The period of the record's key; the record may sit unaligned, so it is copied out.
    namePeriod period;
    std::memcpy(&period,
        reinterpret_cast<const char*>(p2) + offsetof(coreOwnerChangeTimeFrame, name)
            + offsetof(coreNameInstrument, period),
        sizeof(period));
    series->ChangeNameTimeFrameForOwner(period);
    return 0;
}

int CLinkSeries::onSetShowCandle(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    return series ? series->setShowCandleEnabled(int(p2)) : 1;
}

int CLinkSeries::onChangeLimitDateForRt(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CBaseIndicator* series = ours(p1))
        series->changeLimitDateForRt(reinterpret_cast<const coreLimitTimeForData*>(p2));
    return 0;
}

int CLinkSeries::onClearData(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CBaseIndicator* series = ours(p1);
    return series ? series->ClearData() : 1;
}

int CLinkSeries::onUndoCopy(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return UndoCopyPasteData(reinterpret_cast<const coreUndoAtom*>(p1), 0);
}

int CLinkSeries::onUndoPaste(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return UndoCopyPasteData(reinterpret_cast<const coreUndoAtom*>(p1), 1);
}

int CLinkSeries::onAddHistData(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (m_module->mainWindowClosing() || serverMode() == 1)
        return 1;
    return updateForHistData(p1, reinterpret_cast<const zqtrAnswerDataRequest*>(p2));
}

int CLinkSeries::onChangeQuote(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (m_module->mainWindowClosing())
        return 1;
    return upDateDpa(ours(p1), reinterpret_cast<const zqtrUpdateQuote*>(p2));
}

int CLinkSeries::onGetLastCandle(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* series = ours(p1);
    return series && p2 ? series->GetLastRtCandle(*reinterpret_cast<coreCalcDpa*>(p2)) : 1;
}

int CLinkSeries::onListChanged(ZQ_WPARAM, ZQ_LPARAM)
{
    const CTransportObject* link = m_module->getTransportObject();
    if (!link)
        return 1;
    for (CBaseIndicator* series : m_list.items()) {
        coreNameInstrument key;
        int precision = 0;
        if (series->isHeadData() && series->getName(key) == 0 && link->GetListedPrecis(key, precision)
            && precision != series->precision())
            series->ChangePrecis(precision);
    }
    for (CBaseIndicator* series : m_list.items())
        series->FollowBasePrecision();
    return 0;
}

int CLinkSeries::createIndicator(coreCreateIndicator* record)
{
    if (!record)
        return 1;
    m_module->exNames().FindAlias(record->name.name, record->name.alias, 255);
    CBaseIndicator* series = nullptr;
    try {
        if (!record->inputs) {
            CTransportObject* link = m_module->getTransportObject();
            int precision = CTransportObject::kUnknownPrecision;
            if (link)
                link->GetPrecis(&record->name, &precision);
            series = new CBaseIndicator(
                this, record->item, record->name, record->limits, record->coreCallback, precision);
            record->coordinateRequest = 1;
            m_list.addItem(series);
            if (record->limits && record->limits->flag == 1)
                series->setSubscribed(true);
        } else {
            record->coordinateRequest = 2;
            series = new CDependetIndicator(
                this, record->item, record->name, record->limits, record->inputs, record->parameter);
            m_list.addItem(series);
            if (record->node.serializer && record->node.node) {
                readStartParam(series, record->node);
                namePeriod working;
                series->GetWorkTimePeriod(&working);
                record->name.period = working;
            }
        }
    } catch (const std::exception& e) {
        m_module->ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("CLinkModule::createIndicator ") + e.what());
        return 1;
    }
    record->ownerObject = series;
    record->callback = CalcFunction;
    return 0;
}

// Saved start parameters that cannot be read leave the new series with its defaults.
void CLinkSeries::readStartParam(CBaseIndicator* series, const coreSzNode& node)
{
    try {
        CXMLWorkData xml(coreHandle(), node.serializer, node.node, sendFunction());
        series->WriteStartParam(&xml, true);
    } catch (const std::exception& e) {
        m_module->ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("CLinkModule::createIndicator ") + e.what());
    } catch (...) {
        m_module->ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("CLinkModule::createIndicator"));
    }
}

int CLinkSeries::saveLoadReQuest(CBaseIndicator* series, const coreSzNode* node, bool load)
{
    if (!series || !node || (load && series->loaded()))
        return 0;
    try {
        CXMLWorkData xml(coreHandle(), node->serializer, node->node, sendFunction());
        series->Serialize(&xml, load ? 1 : 0, 0);
        if (load)
            series->setLoaded();
    } catch (const std::exception& e) {
        m_module->ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("CLinkModule::saveLoadReQuest ") + e.what());
    } catch (...) {
        m_module->ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("CLinkModule::saveLoadReQuest"));
    }
    return 0;
}

int CLinkSeries::undoStart(const coreUndoStart* undo)
{
    if (!undo)
        return 1;
    CBaseIndicator* series = m_list.isMyOwner(undo->ownerObject);
    if (!series) {
        sendToCore(CORE_UNDO_STOP, reinterpret_cast<ZQ_WPARAM>(undo->record), 0);
        return 1;
    }
    series->coreCreateUndoRead(undo);
    return 0;
}

int CLinkSeries::copyCPObject(const coreCopyObject* copy)
{
    if (!copy || !copy->item)
        return 1;
    CBaseIndicator* series = ours(reinterpret_cast<ZQ_WPARAM>(copy->item));
    if (!series)
        return 0;
    try {
        CXMLWorkData xml(coreHandle(), copy->node.serializer, copy->node.node, sendFunction());
        series->SaveStartParam(&xml);
        xml.writeParameters();
    } catch (...) {
        m_module->ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("CLinkModule::copyCPObject"));
        return 1;
    }
    return 0;
}

int CLinkSeries::UndoCopyPasteData(const coreUndoAtom* item, int direction)
{
    if (!item)
        return 1;
    CBaseIndicator* series = m_list.isMyOwner(item->m_object);
    if (!series)
        return 0;
    try {
        CXMLWorkData xml(coreHandle(), item->serializer, "UndoCandle", sendFunction());
        series->Serialize(&xml, direction, 1);
    } catch (...) {
        m_module->ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("CLinkModule::UndoCopyPasteData"));
    }
    return 0;
}

int CLinkSeries::deleteIndicator(CBaseIndicator* series)
{
    if (!series)
        return 0;
    if (series->isHeadData()) {
        coreNameInstrument key;
        if (series->getName(key) == 0) {
            series->setSubscribed(false);
            if (CTransportObject* link = m_module->getTransportObject())
                link->DelJobForName(&key);
        }
    }
    m_list.deleteItem(series);
    return 0;
}

int CLinkSeries::updateForHistData(ZQ_WPARAM p1, const zqtrAnswerDataRequest* answer)
{
    if (!answer)
        return 0;
    CBaseIndicator* series = ours(p1);
    if (!series)
        series = m_list.GetIndicatorForName(answer->key);
    if (series && series->isIdenticalName(answer->key)) {
        series->updateForHistData(answer);
        notifyCore(series, 1, { ZQ_UPDATE_ALL, 0, 1 });
        return 0;
    }
    // Nobody shows this instrument any more: the bars still go to the store.
    CDataStoreSymbol gone(this, answer->key);
    gone.OpenSymbol();
    gone.InsertSymbolData(answer->points, answer->count);
    return 0;
}

int CLinkSeries::upDateDpa(CBaseIndicator* series, const zqtrUpdateQuote* quote)
{
    if (!series || !quote || !series->isIdenticalName(quote->key))
        return 0;
    coreCalcDpa candle = quote->candle;
    series->updateBaseCandle(&candle);
    notifyCore(series, 0, { ZQ_UPDATE_NEW_DATA, 0, 0 });
    return 0;
}
