#include "modules/transport/linkmodule/series/clinkseries.h"

#include "core/api/coremessages.h"
#include "core/api/dataitemmessages.h"
#include "core/api/undorecords.h"
#include "core/api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/transport/api/transportmessages.h"
#include "modules/transport/linkmodule/clinkmodule.h"
#include "modules/transport/linkmodule/ctransportobject.h"
#include "modules/transport/series/cdependetindicator.h"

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

bool CLinkSeries::handle(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, int& answer)
{
    CBaseIndicator* series = ours(p1);
    answer = 0;
    switch (message) {
    case CORE_CREATE_INDICATOR_OBJECT:
        answer = createIndicator(reinterpret_cast<coreCreateIndicator*>(p1));
        return true;
    case CORE_LOAD_REQUEST:
    case CORE_SAVE_REQUEST:
        answer
            = saveLoadReQuest(series, reinterpret_cast<const coreSzNode*>(p2), message == CORE_LOAD_REQUEST);
        return true;
    case CORE_GET_OUT_DATA_ARRAY:
        if (series && p2)
            answer = series->getInfoAboutDpa(*reinterpret_cast<coreListCreateData*>(p2));
        return true;
    case CORE_GET_COUNT_DATA_ARRAY:
        if (!p2)
            answer = 1;
        else
            *reinterpret_cast<int32_t*>(p2) = series ? 1 : 0;
        return true;
    case CORE_GET_LIST_TYPE_SHOW:
        // A price series offers no further ways to show it: no entries.
        if (series && p2)
            std::memset(reinterpret_cast<void*>(p2), 0, 2 * sizeof(int32_t));
        return true;
    case CORE_CHANGE_LIMIT_DATA:
        if (!systemLoading() && series && p2)
            series->changeLimitDate(reinterpret_cast<const coreLimitTimeForData*>(p2), true);
        return true;
    case CORE_DELETE_INDICATOR_OBJECT:
        answer = deleteIndicator(series);
        return true;
    case CORE_UPDATE_DPA_HISTORY:
        if (series && p2) {
            series->GetHistData(reinterpret_cast<coreDataRequest*>(p2));
            series->calculat(1);
        }
        return true;
    case CORE_DPA_CHANGE_CONNECT:
        if (series)
            series->changeConnect(reinterpret_cast<coreStateConnect*>(p2));
        return true;
    case CORE_GET_LIMIT_DATE:
        if (series)
            series->getLimitDate(reinterpret_cast<coreLimitTimeForData*>(p2));
        return true;
    case CORE_CHANGE_LIMIT_START_DATA:
        if (CBaseIndicator* owned = m_list.isMyOwner(reinterpret_cast<void*>(p1)))
            owned->changeLimitStartData(int64_t(p2));
        return true;
    case CORE_RENAME_DPA: {
        auto* record = reinterpret_cast<coreCreateIndicator*>(p2);
        answer = 1;
        if (series && record && record->inputs && record->inputs->arrays)
            answer = series->ChangeNameDateType(record->name, record->inputs->arrays[0]);
        return true;
    }
    case CORE_CHANGE_VIEW_TYPE:
        answer = series && p2 ? series->changeViewType(*reinterpret_cast<int32_t*>(p2)) : 1;
        return true;
    case CORE_CHANGE_COUNT_DPA:
        answer = series ? series->ChangeEnableLenCount(int(p2)) : 1;
        return true;
    case CORE_CHANGE_CHILD_DATE:
        if (series)
            series->changeLimitDate(reinterpret_cast<const coreLimitTimeForData*>(p2), false);
        return true;
    case CORE_OWNER_CHANGE_TIMEFRAME:
        answer = 1;
        if (series && p2) {
            namePeriod period;
            std::memcpy(&period, reinterpret_cast<const char*>(p2) + 765, sizeof(period));
            series->ChangeNameTimeFrameForOwner(period);
            answer = 0;
        }
        return true;
    case CORE_SET_SHOW_CANDLE:
        answer = series ? series->setShowCandleEnabled(int(p2)) : 1;
        return true;
    case CORE_CHANGE_LIMIT_DATE_FOR_RT:
        if (series)
            series->changeLimitDateForRt(reinterpret_cast<const coreLimitTimeForData*>(p2));
        return true;
    case CORE_CLEAR_DATA:
        answer = series ? series->ClearData() : 1;
        return true;
    case CORE_UNDO_START:
        answer = undoStart(reinterpret_cast<const coreUndoStart*>(p1));
        return true;
    case CORE_CP_COPY_OBJECT:
        answer = copyCPObject(reinterpret_cast<const coreCopyObject*>(p1));
        return true;
    case CORE_UNDO_COPY:
    case CORE_UNDO_PASTE:
        answer
            = UndoCopyPasteData(reinterpret_cast<const coreUndoAtom*>(p1), message == CORE_UNDO_COPY ? 0 : 1);
        return true;
    case ZQTR_ADD_HIST_DATA:
        if (m_module->mainWindowClosing() || serverMode() == 1)
            answer = 1;
        else
            answer = updateForHistData(p1, reinterpret_cast<const zqtrAnswerDataRequest*>(p2));
        return true;
    case ZQTR_CHANGE_QUOTE:
        answer = m_module->mainWindowClosing()
            ? 1
            : upDateDpa(series, reinterpret_cast<const zqtrUpdateQuote*>(p2));
        return true;
    case ZQTR_GET_LAST_CANDLE:
        answer = series && p2 ? series->GetLastRtCandle(*reinterpret_cast<coreCalcDpa*>(p2)) : 1;
        return true;
    default:
        return false;
    }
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
    CDataStoreSymbol gone(this, answer->key, int(sizeof(coreCalcDpa)));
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
